#pragma once

#include "engine/input/Camera2D.h"

namespace engine {

class Renderer;

// A component that draws itself in the world, seen through the main camera.
// The scene renderer draws every active one that is not under a canvas, by
// sorting order, ties in hierarchy order (parents first, siblings in order).
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual int SortingOrder() const = 0;
    virtual void Draw(Renderer& renderer, const ViewMapping& view) = 0;
};

}  // namespace engine
