#pragma once

#include "engine/platform/Math.h"

// The interface's pointer events, as the event system delivers them to the
// components of the object under the pointer (or its nearest ancestor that
// handles the event). Positions are canvas points.
namespace engine {

struct PointerEventData {
    Vec2 position;
    Vec2 delta;  // since the pointer's previous event
    Vec2 pressPosition;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Sent to the object that took the press, wherever the release happens.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A release over the same object that took the press, with no drag taken
// over by another object in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

// The nearest DragHandler above the pressed point takes the drag once the
// pointer has moved past the drag threshold (at once when it opts out).
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual bool UsesDragThreshold() const { return true; }
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// Keyboard focus: a press selects the nearest SelectHandler above the pressed
// point and deselects the one selected before (a press on nothing deselects).
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
