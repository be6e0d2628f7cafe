#pragma once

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

    // The collider under a canvas point: of several, the one made last, which
    // is the one drawn on top unless sorting orders say otherwise.
    static Collider2D* HitAt(const Runtime& runtime, const Camera2D& camera, Vec2 canvasPoint);

private:
    Ref<Collider2D> pressed_;
};

}  // namespace engine
