#include "game/word_game/FlightPath.h"

#include <optional>

#include "engine/input/Camera2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/MicsFunc.h"

namespace game {

std::vector<engine::Vec2> FlightPath(const engine::Runtime& runtime, engine::Vec2 from,
                                     engine::Vec2 bendTowards, engine::Vec2 to, float bend) {
    const engine::Camera2D* camera = engine::Camera2D::Main(runtime);
    const float canvasPerWorld = camera != nullptr ? camera->Mapping().scale : 1.0f;
    return {from, MicsFunc::GetMiddlePoint(from, bendTowards, bend * canvasPerWorld), to};
}

engine::Vec2 CanvasPointOf(const engine::GameObject& object) {
    const engine::Vec2 position = object.GetTransform().Position();
    const auto* canvas = object.GetComponentInParent<engine::Canvas>();
    if (canvas == nullptr)
        return position;
    const std::optional<engine::ViewMapping> view = canvas->Mapping();
    return view ? view->ToCanvas(position) : position;
}

}  // namespace game
