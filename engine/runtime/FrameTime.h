#pragma once

#include <cstdint>

namespace engine {

// The time of the current frame. Scaled values follow timeScale; unscaled ones
// are real seconds. Deltas are capped so a stall does not become a jump.
struct FrameTime {
    double time = 0;
    double unscaledTime = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double realtimeSinceStartup = 0;
    std::int64_t frameCount = 0;
};

}  // namespace engine
