/*
 * Derives world values by walking the owner's parent chain on each call, so a change to an
 * ancestor shows at once. Points take scale, rotation, then position at each level, going up; the
 * inverse undoes them from the root down. The world setters use the parent's values to find the
 * local one to store.
 */
#include "engine/runtime/Transform.h"

#include "engine/runtime/GameObject.h"

namespace engine {

Transform* Transform::Parent() const {
    GameObject* parent = owner_->Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 p = Rotate(Vec2::Scale(local, localScale_), localRotation_) + localPosition_;
    for (const Transform* t = Parent(); t != nullptr; t = t->Parent()) {
        p = Rotate(Vec2::Scale(p, t->localScale_), t->localRotation_) + t->localPosition_;
    }
    return p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 p = world;
    if (const Transform* parent = Parent()) p = parent->InverseTransformPoint(world);
    p = Rotate(p - localPosition_, -localRotation_);
    // A zero scale has no inverse, so that axis is divided by 1 instead of by zero.
    const auto safe = [](float s) { return s == 0 ? 1.0f : s; };
    return {p.x / safe(localScale_.x), p.y / safe(localScale_.y)};
}

Vec2 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec2 world) {
    const Transform* parent = Parent();
    localPosition_ = parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

float Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* parent = Parent();
    localRotation_ = parent != nullptr ? worldDegrees - parent->Rotation() : worldDegrees;
}

Vec2 Transform::LossyScale() const {
    const Transform* parent = Parent();
    // Multiplies scales axis by axis and ignores rotation: under a parent scaled (2, 1) and turned
    // 90 degrees, an unscaled child still reports (2, 1).
    return parent != nullptr ? Vec2::Scale(parent->LossyScale(), localScale_) : localScale_;
}

Rect Transform::LocalRect() const {
    // Size 100 by 100 with pivot 0.5 spans -50 to 50 on both axes.
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

void Transform::WorldCorners(Vec2 out[4]) const {
    const Rect r = LocalRect();
    out[0] = TransformPoint({r.x, r.y});
    out[1] = TransformPoint({r.x, r.y + r.height});
    out[2] = TransformPoint({r.x + r.width, r.y + r.height});
    out[3] = TransformPoint({r.x + r.width, r.y});
}

}  // namespace engine
