#pragma once

namespace engine {

// Which clock a wait follows: scaled game time (Runtime::Time().time, stops at
// timeScale 0) or real time (unscaledTime).
enum class TimeBase { Scaled, Real };

}  // namespace engine
