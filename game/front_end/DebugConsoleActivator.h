#pragma once

#include "engine/runtime/Component.h"

namespace game {

// A hidden gesture for developers: kRequiredTaps taps in the top-right corner of the
// screen, each within maxDelay of the one before, show or hide the debug console's
// log window. Builds without the console ignore it.
class DebugConsoleActivator final : public engine::Component {
public:
    int requiredTaps = 5;
    float maxDelay = 1.5f;  // seconds

protected:
    void Update() override;

private:
    int tapCount = 0;
    float lastTapTime = 0;  // seconds since the application started
};

}  // namespace game
