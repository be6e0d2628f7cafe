#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class TaskScheduler;
class Text;
}  // namespace engine

namespace game {

// A countdown before a leave button may be pressed, shown as its text.
class DisconnectionCounter : public engine::Component, public engine::Injectable {
public:
    static constexpr int COUNTER_MAX = 45;

    // Scene data.
    engine::Ref<engine::Text> counter;
    engine::Ref<engine::Button> btn;

    int counterNum = COUNTER_MAX;
    bool isForDisconnecter() const { return isForDisconnecter_; }

    void StartCounting(bool isDisconnecter);
    void StopAndReset();
    bool IsAllowedToLeave() const { return counterNum <= 0; }

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Task<> Count(engine::CancellationToken token);
    void Refresh();

    bool isForDisconnecter_ = false;
    engine::CancellationTokenSource counting_;
    engine::TaskScheduler* scheduler_ = nullptr;  // engine service
};

}  // namespace game
