#pragma once

#include "engine/runtime/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

// A value between `min` and `max` set by pressing or dragging along the
// object's rectangle (the track). The fill, a direct child, covers the track
// from its start to the value; the handle, a direct child, is centred on the
// value. Setting the value (by code or pointer) runs the listeners when it
// changes; SetValueWithoutNotify does not.
class Slider : public Selectable,
               public LayoutController,
               public PointerDownHandler,
               public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // Keeps the value within the new range (with a notice when it moves).
    void SetRange(float min, float max);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction) { direction_ = direction; }
    void SetFill(GameObject* fill) { fill_ = fill; }
    void SetHandle(GameObject* handle) { handle_ = handle; }

    UiEvent<float>& OnValueChanged() { return onValueChanged_; }

    void ApplyLayout() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    bool UsesDragThreshold() const override { return false; }

private:
    float Clamp(float value) const;
    void SetFromPointer(Vec2 canvasPoint);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<GameObject> fill_;
    Ref<GameObject> handle_;
    UiEvent<float> onValueChanged_;
};

}  // namespace engine
