/*
 * Derives the camera's mapping and visible rectangle from its transform and half height on each
 * call, with nothing cached.
 */
#include "engine/input/Camera2D.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Camera2D* Camera2D::Main(const Runtime& runtime) {
    return runtime.FirstEnabledOfKind<Camera2D>();
}

ViewMapping Camera2D::Mapping() const {
    const Transform& t = GetTransform();
    // Half the canvas height spans orthographicSize_ units: a 1000-unit canvas at size 5 gives
    // scale 100.
    return {t.Position(), kReferenceResolution.y / 2 / orthographicSize_, t.Rotation()};
}

Rect Camera2D::ViewRect() const {
    const Vec2 centre = GetTransform().Position();
    const float halfWidth = orthographicSize_ * kReferenceResolution.x / kReferenceResolution.y;
    return {centre.x - halfWidth, centre.y - orthographicSize_, 2 * halfWidth,
            2 * orthographicSize_};
}

}  // namespace engine
