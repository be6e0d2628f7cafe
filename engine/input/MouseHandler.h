#pragma once

namespace engine {

// Implemented by components on an object with a Collider2D to hear the
// primary pointer on that collider. The collider pressed gets OnMouseDown;
// then OnMouseDrag every later frame while the pointer is held, wherever it
// goes; on release OnMouseUpAsButton when the pointer is still over it, then
// OnMouseUp in any case. The points the pointer moved through between two
// of these calls are kept for them (InputSystem::DragPoints). Presses over the interface count too:
// a handler that must ignore them asks the event system (IsPointerOverUi).
class MouseHandler {
public:
    virtual ~MouseHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseUp() {}
};

}  // namespace engine
