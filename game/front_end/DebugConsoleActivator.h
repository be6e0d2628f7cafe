#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"

namespace engine {
class DebugConsole;
class InputSystem;
}  // namespace engine

namespace game {

// A hidden gesture for developers: kRequiredTaps taps in the top-right corner of the
// screen, each within maxDelay of the one before, show or hide the debug console's
// log window. Builds without the console ignore it.
class DebugConsoleActivator final : public engine::Component, public engine::Injectable {
public:
    int requiredTaps = 5;
    float maxDelay = 1.5f;  // seconds

protected:
    void Inject(engine::Resolver& resolver) override;
    void Update() override;

private:
    int tapCount = 0;
    float lastTapTime = 0;  // seconds since the application started
    // Engine services; the console exists in developer builds only.
    const engine::InputSystem* input_ = nullptr;
    engine::DebugConsole* console_ = nullptr;
};

}  // namespace game
