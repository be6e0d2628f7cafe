/*
 * Holds a box or a circle in local units and places it in the world on request, for pointer hits
 * and for overlaps between two colliders. Nothing is cached, so each call follows the current
 * transform. A point on the edge counts as a hit, while shapes are compared with strict
 * inequalities.
 */
#include "engine/input/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Transform.h"

namespace engine {

void Collider2D::SetBox(Vec2 size, Vec2 offset) {
    shape_ = Shape::Box;
    // A negative size would make the half-extent tests in OverlapPoint fail for every point.
    size_ = {std::abs(size.x), std::abs(size.y)};
    offset_ = offset;
}

void Collider2D::SetCircle(float radius, Vec2 offset) {
    shape_ = Shape::Circle;
    radius_ = std::abs(radius);
    offset_ = offset;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    const Transform& t = GetTransform();
    if (shape_ == Shape::Box) {
        // Testing in local space keeps a turned box exact: for width 2 and offset x 1, local x
        // from 0 to 2 hits.
        const Vec2 local = t.InverseTransformPoint(worldPoint) - offset_;
        return std::abs(local.x) <= size_.x / 2 && std::abs(local.y) <= size_.y / 2;
    }
    const WorldShape world = GetWorldShape();
    return Vec2::Distance(worldPoint, world.centre) <= world.radius;
}

Collider2D::WorldShape Collider2D::GetWorldShape() const {
    const Transform& t = GetTransform();
    WorldShape world;
    world.shape = shape_;
    world.centre = t.TransformPoint(offset_);
    if (shape_ == Shape::Circle) {
        const Vec2 scale = t.LossyScale();
        // A mirrored object has a negative scale, hence the absolute values: radius 0.5 at scale
        // (2, -3) gives 1.5.
        world.radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
        world.bounds = {world.centre.x - world.radius, world.centre.y - world.radius,
                        2 * world.radius, 2 * world.radius};
        return world;
    }
    const Vec2 half = size_ / 2;
    const Vec2 corners[4] = {t.TransformPoint(offset_ + Vec2{-half.x, -half.y}),
                             t.TransformPoint(offset_ + Vec2{-half.x, half.y}),
                             t.TransformPoint(offset_ + Vec2{half.x, half.y}),
                             t.TransformPoint(offset_ + Vec2{half.x, -half.y})};
    // All four corners are needed because rotation can make any of them the extreme; a unit square
    // turned 45 degrees has bounds about 1.41 wide.
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    world.bounds = {low.x, low.y, high.x - low.x, high.y - low.y};
    return world;
}

bool Collider2D::Overlap(const WorldShape& a, const WorldShape& b) {
    const auto circleBox = [](const WorldShape& circle, const Rect& box) {
        // Clamping the centre gives the box's nearest point. For a box spanning 0 to 2 and a
        // circle of radius 1 at (3, 1), that is (2, 1), at distance 1: touching, so no overlap.
        const Vec2 nearest{std::clamp(circle.centre.x, box.x, box.x + box.width),
                           std::clamp(circle.centre.y, box.y, box.y + box.height)};
        return Vec2::Distance(nearest, circle.centre) < circle.radius;
    };
    if (a.shape == Shape::Circle && b.shape == Shape::Circle) {
        return Vec2::Distance(a.centre, b.centre) < a.radius + b.radius;
    }
    if (a.shape == Shape::Circle)
        return circleBox(a, b.bounds);
    if (b.shape == Shape::Circle)
        return circleBox(b, a.bounds);
    return a.bounds.Overlaps(b.bounds);
}

}  // namespace engine
