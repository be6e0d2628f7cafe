#pragma once

#include "engine/platform/Math.h"

namespace engine {

class GameObject;

// Position, rotation about z and scale relative to the parent, plus the
// rectangle (size and pivot) that interface and sprite objects occupy. The
// world values are derived through the parent chain on demand.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec2 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 position) { localPosition_ = position; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec2 scale) { localScale_ = scale; }
    void SetLocalScale(float uniform) { localScale_ = {uniform, uniform}; }

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 LossyScale() const;

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    // Rectangle in local units around the pivot; pivot (0.5, 0.5) is the centre.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    // The rectangle in local units (before position), for hit tests and drawing.
    Rect LocalRect() const;
    // Corners of the rectangle in world space: lower-left, upper-left, upper-right, lower-right.
    void WorldCorners(Vec2 out[4]) const;

    GameObject& Owner() const { return *owner_; }
    Transform* Parent() const;

private:
    GameObject* owner_;
    Vec2 localPosition_;
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
