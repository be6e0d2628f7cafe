/*
 * Maps a value to a point on a track and back. Pointer events go through SetFromPointer to
 * SetValue, which clamps, stores and notifies. ApplyLayout works the other way, reading the value
 * to place the fill and the handle, so a new value shows at the next layout pass.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

bool Vertical(Slider::Direction d) {
    return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}

}  // namespace

float Slider::Clamp(float value) const {
    // NaN equals nothing, itself included, so once stored it would pass SetValue's equality test
    // and notify on each call.
    if (std::isnan(value))
        return min_;
    // std::clamp needs its bounds in order; sorting them allows a range such as 10 to 0.
    return std::clamp(value, std::min(min_, max_), std::max(min_, max_));
}

void Slider::SetValue(float value) {
    const float clamped = Clamp(value);
    if (clamped == value_)
        return;
    // Stored before the listeners run, so they read the new value, and a listener setting that
    // same value again stops at the test above.
    value_ = clamped;
    onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
}

float Slider::NormalizedValue() const {
    return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
}

void Slider::ApplyLayout() {
    const Rect r = GetTransform().LocalRect();
    const bool vertical = Vertical(direction_);
    const float t = Reversed(direction_) ? 1 - NormalizedValue() : NormalizedValue();
    // The track from its start edge to the value, in the slider's own units.
    const float start = vertical ? r.y : r.x;
    const float length = vertical ? r.height : r.width;
    const float at = start + t * length;
    if (GameObject* fill = fill_.Get()) {
        Transform& f = fill->GetTransform();
        // Reversed, a normalized value of 0.25 on a track 200 long gives t = 0.75 and at = start +
        // 150, and the fill covers the last 50.
        const float from = Reversed(direction_) ? at : start;
        const float to = Reversed(direction_) ? start + length : at;
        const Vec2 size = vertical ? Vec2{r.width, to - from} : Vec2{to - from, r.height};
        const Vec2 lowerLeft = vertical ? Vec2{r.x, from} : Vec2{from, r.y};
        f.SetSize(size);
        f.SetLocalPosition(lowerLeft + Vec2::Scale(size, f.Pivot()));
    }
    if (GameObject* handle = handle_.Get()) {
        Transform& h = handle->GetTransform();
        const Vec2 centre = vertical ? Vec2{r.x + r.width / 2, at} : Vec2{at, r.y + r.height / 2};
        // Makes up for the pivot: a handle 20 wide with pivot x 0 is placed 10 left of the centre
        // point.
        h.SetLocalPosition(centre + Vec2::Scale(h.Size(), h.Pivot() - Vec2{0.5f, 0.5f}));
    }
}

void Slider::SetFromPointer(Vec2 canvasPoint) {
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    const std::optional<ViewMapping> view = canvas ? canvas->Mapping() : ViewMapping{};
    if (!view)
        return;
    const Vec2 local = GetTransform().InverseTransformPoint(view->FromCanvas(canvasPoint));
    const Rect r = GetTransform().LocalRect();
    const bool vertical = Vertical(direction_);
    const float length = vertical ? r.height : r.width;
    if (length <= 0)
        return;
    float t = std::clamp(((vertical ? local.y - r.y : local.x - r.x)) / length, 0.0f, 1.0f);
    if (Reversed(direction_))
        t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (IsInteractable())
        SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable())
        SetFromPointer(data.position);
}

}  // namespace engine
