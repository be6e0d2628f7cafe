/*
 * Moves a content object under a viewport by drag and by inertia. Drag events set its position
 * from where the drag began; Update measures the velocity during the drag and spends it
 * afterwards. Both paths go through MoveContent, which applies the axis locks and the bounds.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 1;  // content units per second

// How far the range [low, high] must move to keep within [viewLow, viewHigh];
// a range shorter than the view keeps to its `towardHigh` side.
float Correction(float low, float high, float viewLow, float viewHigh, bool towardHigh) {
    if (high - low <= viewHigh - viewLow)
        return towardHigh ? viewHigh - high : viewLow - low;
    // With a view of 0 to 100, content at 20 to 220 returns -20 and content at -150 to 50 returns
    // 50; being longer than the view, it cannot fall short at both ends.
    if (low > viewLow)
        return viewLow - low;
    if (high < viewHigh)
        return viewHigh - high;
    return 0;
}

}  // namespace

Vec2 ScrollRect::LocalPointer(Vec2 canvasPoint) const {
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    const std::optional<ViewMapping> view =
        canvas ? canvas->Mapping() : std::optional(ViewMapping{});
    if (!view)
        return {};
    return GetTransform().InverseTransformPoint(view->FromCanvas(canvasPoint));
}

int ScrollRect::MoveContent(Vec2 localPosition) {
    GameObject* content = content_.Get();
    if (content == nullptr)
        return 0;
    Transform& c = content->GetTransform();
    const Vec2 now = c.LocalPosition();
    Vec2 target{horizontal_ ? localPosition.x : now.x, vertical_ ? localPosition.y : now.y};
    const Rect view = GetTransform().LocalRect();
    const Rect own = c.LocalRect();
    const Vec2 scale = c.LocalScale();
    const float left = target.x + own.x * scale.x;
    const float bottom = target.y + own.y * scale.y;
    const float right = left + own.width * scale.x;
    const float top = bottom + own.height * scale.y;
    const Vec2 fix{Correction(left, right, view.x, view.x + view.width, c.Pivot().x >= 0.5f),
                   Correction(bottom, top, view.y, view.y + view.height, c.Pivot().y >= 0.5f)};
    c.SetLocalPosition(target + fix);
    return (fix.x != 0 ? 1 : 0) | (fix.y != 0 ? 2 : 0);
}

void ScrollRect::OnPointerDown(const PointerEventData&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    GameObject* content = content_.Get();
    if (content == nullptr)
        return;
    dragging_ = true;
    velocity_ = {};
    // Measuring from the press rather than the current position keeps the distance covered before
    // the drag began.
    dragStartPointer_ = LocalPointer(data.pressPosition);
    dragStartContent_ = lastContent_ = content->GetTransform().LocalPosition();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_)
        return;
    // The target counts from the drag's start, so a pointer pulled 30 past a bound must come back
    // 30 before the content moves again.
    MoveContent(dragStartContent_ + (LocalPointer(data.position) - dragStartPointer_));
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::Update() {
    GameObject* content = content_.Get();
    if (content == nullptr)
        return;
    const float dt = static_cast<float>(GetRuntime().Time().unscaledDeltaTime);
    Transform& c = content->GetTransform();
    if (dragging_) {
        // The release velocity follows the last frames of the drag.
        if (dt > 0) {
            const Vec2 frameVelocity = (c.LocalPosition() - lastContent_) / dt;
            // Smooths the velocity: a frame of 1/60 s moves it a sixth of the way, and from 0.1 s
            // on it takes the frame's value whole.
            velocity_ = Vec2::Lerp(velocity_, frameVelocity, std::min(1.0f, dt * 10));
        }
        lastContent_ = c.LocalPosition();
        return;
    }
    if (!inertia_)
        velocity_ = {};
    if (velocity_.Length() < kStopSpeed)
        velocity_ = {};
    // Runs even at zero velocity, so content is brought back within bounds after a resize.
    const int held = MoveContent(c.LocalPosition() + velocity_ * dt);
    // The power of dt makes the slowing independent of the frame rate: at 0.135, a velocity of
    // 1000 is 135 after one second.
    velocity_ = velocity_ * std::pow(decelerationRate_, dt);
    if (held & 1)
        velocity_.x = 0;
    if (held & 2)
        velocity_.y = 0;
    if (!horizontal_)
        velocity_.x = 0;
    if (!vertical_)
        velocity_.y = 0;
}

}  // namespace engine
