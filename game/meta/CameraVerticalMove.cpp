/*
 * Turns pointer movement into camera height, one frame at a time. A press records the starting
 * point, and each held frame moves the camera by the distance since the previous one. Dragging and
 * CentreOn both pass through the same clamp and leave x alone.
 */
#include "game/meta/CameraVerticalMove.h"

#include "engine/di/Resolver.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Viewport.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace game {

void CameraVerticalMove::Inject(engine::Resolver& resolver) {
    input_ = &resolver.Resolve<engine::InputSystem>();
}

void CameraVerticalMove::CentreOn(float height) {
    engine::Transform& transform = GetTransform();
    transform.SetPosition({transform.Position().x, clamp_.Apply(height)});
}

void CameraVerticalMove::Update() {
    const engine::InputSystem* input = input_;
    if (input->GetMouseButtonDown()) {
        // Without this fresh origin, a new drag would jump by the distance from where the last one
        // ended.
        dragOrigin = input->PointerPosition();
        return;
    }
    if (!input->GetMouseButton())
        return;
    const engine::Vec2 pointer = input->PointerPosition();
    // A drag over the whole screen height is one viewport unit.
    const float viewportDeltaY = (pointer.y - dragOrigin.y) / engine::kReferenceResolution.y;
    engine::Transform& transform = GetTransform();
    const engine::Vec2 position = transform.Position();
    transform.SetPosition({position.x, clamp_.Drag(position.y, viewportDeltaY, dragSpeed)});
    // Moved along each frame; otherwise the distance already dragged would be applied again in the
    // next one.
    dragOrigin = pointer;
}

}  // namespace game
