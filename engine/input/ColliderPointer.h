#pragma once

#include <optional>
#include <vector>

#include "engine/input/Collider2D.h"
#include "engine/input/InputEvent.h"
#include "engine/runtime/Ref.h"

namespace engine {

class Camera2D;
class Runtime;

// The mouse semantics of world colliders (see MouseHandler): which collider
// the primary pointer pressed, and what it hears until the release.
class ColliderPointer {
public:
    // `events` are this frame's pointer events in order; `held` whether the
    // pointer is down after them. Without a camera nothing can be pressed.
    void Dispatch(const Runtime& runtime, Camera2D* camera, const std::vector<InputEvent>& events,
                  bool held);
    Collider2D* Pressed() const { return pressed_.Get(); }
    // The canvas points the pressed pointer moved through since the pressed
    // collider last heard of it (its OnMouseDown, or its last OnMouseDrag), in
    // order, up to the event being dispatched; the press point leads them
    // until a drag has heard where the pointer is. Read in OnMouseDrag and
    // OnMouseUp by a handler that must follow every point the pointer passed,
    // not only where it is at the frame's end; empty when it has not moved.
    const std::vector<Vec2>& DragPoints() const { return dragPoints_; }

    // The collider under a canvas point: of several, the one made last, which
    // is the one drawn on top unless sorting orders say otherwise.
    static Collider2D* HitAt(const Runtime& runtime, const Camera2D& camera, Vec2 canvasPoint);

private:
    Ref<Collider2D> pressed_;
    std::vector<Vec2> dragPoints_;
    // Where the press began, until a drag or the moves have passed it on: a
    // first move may already be far from it.
    std::optional<Vec2> pressPoint_;
};

}  // namespace engine
