/*
 * Alternates short sleeps with rounds of frames, giving each runtime in a round the same measured
 * dt.
 */
#include "tests/support/RealTimeStepping.h"

#include <thread>

namespace engine::testing {

bool StepInRealTimeUntil(const std::vector<FrameStep>& runtimes,
                         const std::function<bool()>& condition, std::chrono::milliseconds limit,
                         std::chrono::milliseconds pause) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + limit;
    auto last = Clock::now();
    // The condition is tested before the deadline, so it is checked once even with a limit of
    // zero.
    while (!condition()) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
        // Measured after the sleep, dt also covers the previous round's work: a 1 ms pause after 4
        // ms of steps gives about 5 ms.
        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        for (const FrameStep& step : runtimes)
            step(dt);
    }
    return true;
}

}  // namespace engine::testing
