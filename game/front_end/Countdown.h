#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Text;
}

namespace game {

// A clock counting down by the second, shown as "H:M:S" without leading zeros. With
// toNextDay it counts to the next local midnight from the moment it is enabled; it
// stops while disabled.
class Countdown final : public engine::Component {
public:
    engine::Ref<engine::Text> countdown;  // scene data
    bool toNextDay = false;

    void StartCountingDown(int hours, int minutes, int seconds);

protected:
    void OnEnable() override;
    void OnDisable() override { counting_ = {}; }

private:
    engine::Task<> Count(int hours, int minutes, int seconds);

    engine::Task<> counting_;
};

}  // namespace game
