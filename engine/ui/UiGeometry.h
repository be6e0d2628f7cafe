#pragma once

#include "engine/input/Camera2D.h"
#include "engine/render/Quad.h"
#include "engine/runtime/Transform.h"

// Where a transform's rectangle lands on the canvas through a view.
namespace engine {

Quad QuadOf(const Transform& transform, const ViewMapping& view);
// The axis-aligned bounds of the rectangle on the canvas.
Rect CanvasBounds(const Transform& transform, const ViewMapping& view);
// Whether the canvas point falls on the rectangle, exactly as turned and scaled.
bool RectContains(const Transform& transform, const ViewMapping& view, Vec2 canvasPoint);

}  // namespace engine
