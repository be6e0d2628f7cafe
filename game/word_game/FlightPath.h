#pragma once

#include <vector>

#include "engine/platform/Math.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace game {

// The three points of a curved flight on the screen canvas: from, a control
// point bent sideways off the line towards `bendTowards`, and to. The bend is
// given in world units, as the flights were tuned against the main camera's
// view; without a camera canvas units are taken.
std::vector<engine::Vec2> FlightPath(const engine::Runtime& runtime, engine::Vec2 from,
                                     engine::Vec2 bendTowards, engine::Vec2 to, float bend);

}  // namespace game
