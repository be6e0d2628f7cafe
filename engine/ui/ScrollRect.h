#pragma once

#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class GameObject;

// A scroll view: its object's rectangle is the viewport, which clips what
// lies below it (drawing and hits); `content`, a direct child, is dragged
// vertically and/or horizontally, and glides on with its release velocity
// (slowing by `decelerationRate` per second) when inertia is on. The content
// stays within the viewport: once it is longer, its ends cannot come inside
// the viewport's; while shorter, it keeps to the side its pivot is on.
class ScrollRect : public Component,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    GameObject* Content() const { return content_.Get(); }
    void SetContent(GameObject* content) { content_ = content; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Content units per second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    // The pointer in the viewport's own units.
    Vec2 LocalPointer(Vec2 canvasPoint) const;
    // Moves the content to the local position, kept within bounds; returns
    // the axes that were held back (1 for x, 2 for y).
    int MoveContent(Vec2 localPosition);

    Ref<GameObject> content_;
    bool vertical_ = true;
    bool horizontal_ = false;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 dragStartPointer_;
    Vec2 dragStartContent_;
    Vec2 lastContent_;
};

}  // namespace engine
