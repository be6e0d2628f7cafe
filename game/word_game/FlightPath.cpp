/*
 * Scales the bend from world to canvas units by the main camera's mapping, then returns start,
 * control point and end in that order.
 */
#include "game/word_game/FlightPath.h"

#include "engine/input/Camera2D.h"
#include "game/core/MicsFunc.h"

namespace game {

std::vector<engine::Vec2> FlightPath(const engine::Runtime& runtime, engine::Vec2 from,
                                     engine::Vec2 bendTowards, engine::Vec2 to, float bend) {
    const engine::Camera2D* camera = engine::Camera2D::Main(runtime);
    const float canvasPerWorld = camera != nullptr ? camera->Mapping().scale : 1.0f;
    // At a scale of 100, a bend of 0.5 becomes 50.
    return {from, MicsFunc::GetMiddlePoint(from, bendTowards, bend * canvasPerWorld), to};
}

}  // namespace game
