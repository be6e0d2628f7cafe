#pragma once

#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"

namespace engine {

// A 2D shape in the world that takes pointer presses (MouseHandler) and, as a
// trigger, reports overlaps (TriggerHandler) to the components of its object.
// The box is `size` around `offset` in the object's local units (so it turns
// and scales with it); the circle's radius scales with the larger axis.
class Collider2D : public Component {
public:
    Collider2D() { ListWhileEnabled(typeid(Collider2D)); }
    enum class Shape { Box, Circle };

    // Where the shape lies in the world this frame.
    struct WorldShape {
        Shape shape = Shape::Box;
        Rect bounds;  // axis-aligned, for either shape
        Vec2 centre;
        float radius = 0;  // circles only
    };

    void SetBox(Vec2 size, Vec2 offset = {});
    void SetCircle(float radius, Vec2 offset = {});
    Shape GetShape() const { return shape_; }
    Vec2 Size() const { return size_; }
    float Radius() const { return radius_; }
    Vec2 Offset() const { return offset_; }

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

    // Exact for the shape as turned and scaled.
    bool OverlapPoint(Vec2 worldPoint) const;
    WorldShape GetWorldShape() const;
    // Shapes that only touch do not overlap. Turned boxes count by their bounds.
    static bool Overlap(const WorldShape& a, const WorldShape& b);

private:
    Shape shape_ = Shape::Box;
    Vec2 size_{1, 1};
    float radius_ = 0.5f;
    Vec2 offset_;
    bool isTrigger_ = false;
};

}  // namespace engine
