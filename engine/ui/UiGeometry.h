#pragma once

#include <optional>

#include "engine/input/Camera2D.h"
#include "engine/render/Quad.h"
#include "engine/runtime/Transform.h"

// Where a transform's rectangle lands on the canvas through a view.
namespace engine {

class GameObject;

Quad QuadOf(const Transform& transform, const ViewMapping& view);
// The axis-aligned bounds of the rectangle on the canvas.
Rect CanvasBounds(const Transform& transform, const ViewMapping& view);
// Whether the canvas point falls on the rectangle, exactly as turned and scaled.
bool RectContains(const Transform& transform, const ViewMapping& view, Vec2 canvasPoint);

// The view an object is seen through: its world-space canvas's main camera,
// the identity under a screen-space canvas or under none; nothing for a
// world-space canvas without a camera.
std::optional<ViewMapping> ViewOf(const GameObject& object);
// Where the object's position is on the screen canvas.
Vec2 CanvasPointOf(const GameObject& object);

}  // namespace engine
