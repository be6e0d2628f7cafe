#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace engine::testing {

// One frame of one runtime, dt seconds long (a phone made current first, say).
using FrameStep = std::function<void(double dt)>;

// For work on other threads (the network, a game server): steps every runtime
// in turn, each frame as long as the real time that passed since the previous
// round (a pause at least), so game time keeps pace with the wall, until the
// condition holds; false when the limit passed first.
bool StepInRealTimeUntil(const std::vector<FrameStep>& runtimes,
                         const std::function<bool()>& condition, std::chrono::milliseconds limit,
                         std::chrono::milliseconds pause = std::chrono::milliseconds(1));

}  // namespace engine::testing
