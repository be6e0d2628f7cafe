#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/Math.h"

namespace engine {
class Scene;
}

namespace game {

// What a tutorial step lights, read from the scene at the moment the step
// shows: the screen-canvas rectangle that the shown graphics of the object at
// the path, and of everything under it, cover (the grid's area covers its
// cells, however few rows a level has). Nothing when nothing there is shown.
std::optional<engine::Rect> ShownBoundsAt(const engine::Scene& scene, std::string_view path);

}  // namespace game
