/*
 * Turns the primary pointer's events into mouse callbacks on the collider under the press. That
 * collider is remembered in pressed_ across frames, so it hears the drag and the release even when
 * the pointer has left it. Downs and ups are sent as they occur in the list, a drag at most once
 * per call, after the list.
 */
#include "engine/input/ColliderPointer.h"

#include <utility>

#include "engine/input/Camera2D.h"
#include "engine/input/HandlerDispatch.h"
#include "engine/input/MouseHandler.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Collider2D* ColliderPointer::HitAt(const Runtime& runtime, const Camera2D& camera,
                                   Vec2 canvasPoint) {
    const Vec2 world = camera.ScreenToWorld(canvasPoint);
    Collider2D* hit = nullptr;
    for (Collider2D* collider : runtime.EnabledOfKind<Collider2D>()) {
        // Each match replaces the one before, so the last in the runtime's list wins.
        if (collider->IsActiveAndEnabled() && collider->OverlapPoint(world))
            hit = collider;
    }
    return hit;
}

void ColliderPointer::Dispatch(const Runtime& runtime, Camera2D* camera,
                               const std::vector<InputEvent>& events, bool held) {
    bool pressedThisFrame = false;
    for (const InputEvent& event : events) {
        if (event.kind == InputEvent::Kind::PointerDown) {
            // A press that hits nothing clears pressed_, so the moves and release that follow
            // reach no collider.
            pressed_ = camera != nullptr ? HitAt(runtime, *camera, event.position) : nullptr;
            dragPoints_.clear();
            pressPoint_.reset();
            if (Collider2D* collider = pressed_.Get()) {
                pressedThisFrame = true;
                pressPoint_ = event.position;
                SendToHandlers<MouseHandler>(collider->GetGameObject(), "OnMouseDown",
                                             [](MouseHandler& h) { h.OnMouseDown(); });
            }
        } else if (event.kind == InputEvent::Kind::PointerMove) {
            if (pressed_) {
                // The exchange hands the press point over once: a press at (0, 0) with moves to
                // (5, 0) and (9, 0) leaves three points, in that order.
                if (pressPoint_)
                    dragPoints_.push_back(*std::exchange(pressPoint_, std::nullopt));
                dragPoints_.push_back(event.position);
            }
        } else if (event.kind == InputEvent::Kind::PointerUp) {
            Collider2D* collider = pressed_.Get();
            // Cleared before the callbacks, so Pressed() is already null inside OnMouseUp.
            pressed_ = nullptr;
            pressPoint_.reset();
            if (collider == nullptr) {
                dragPoints_.clear();
                continue;
            }
            GameObject& object = collider->GetGameObject();
            // OnMouseUpAsButton needs the release to be over the same, still enabled collider, and
            // comes before OnMouseUp.
            if (camera != nullptr && collider->IsActiveAndEnabled() &&
                collider->OverlapPoint(camera->ScreenToWorld(event.position))) {
                SendToHandlers<MouseHandler>(object, "OnMouseUpAsButton",
                                             [](MouseHandler& h) { h.OnMouseUpAsButton(); });
            }
            SendToHandlers<MouseHandler>(object, "OnMouseUp",
                                         [](MouseHandler& h) { h.OnMouseUp(); });
            // Cleared only after OnMouseUp, which may still read the points.
            dragPoints_.clear();
        }
    }
    // A frame that sent OnMouseDown sends no drag; its moves stay in dragPoints_ for the next one.
    if (held && !pressedThisFrame) {
        if (Collider2D* collider = pressed_.Get()) {
            SendToHandlers<MouseHandler>(collider->GetGameObject(), "OnMouseDrag",
                                         [](MouseHandler& h) { h.OnMouseDrag(); });
            dragPoints_.clear();
            // This drag has heard the pointer's place even if it never moved, so a later move must
            // not lead with the press point.
            pressPoint_.reset();
        }
    }
}

}  // namespace engine
