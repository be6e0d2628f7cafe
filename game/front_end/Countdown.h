#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class TaskScheduler;
class Text;
}  // namespace engine

namespace game {

// A clock counting down by the second, shown as "H:M:S" without leading zeros. With
// toNextDay it counts to the next local midnight from the moment it is enabled; it
// stops while disabled.
class Countdown final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::Text> countdown;  // scene data
    bool toNextDay = false;

    void StartCountingDown(int hours, int minutes, int seconds);

protected:
    void Inject(engine::Resolver& resolver) override;
    void OnEnable() override;
    void OnDisable() override { counting_ = {}; }

private:
    engine::Task<> Count(int hours, int minutes, int seconds);

    engine::Task<> counting_;

    // Engine service.
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
