#pragma once

#include <vector>

#include "engine/platform/Math.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class GameObject;
class InputSystem;
class Runtime;

// Delivers the primary pointer to the interface, in the Input phase, after
// the world colliders have had it.
//
// A raycast finds the top raycast target at a point: canvases from the last
// drawn to the first, within a canvas from the last drawn graphic back,
// skipping canvases that are not interactable, graphics under a CanvasGroup
// that does not block raycasts, and graphics outside the scroll views that
// clip them. The hit object or its nearest ancestor that handles pointer
// presses takes the press: OnPointerDown at once, OnPointerUp at the release
// wherever it happens, and OnPointerClick when the release hits the same
// object. The nearest DragHandler above the hit takes a drag once the pointer
// has moved kDragThreshold from the press; if that is another object, the
// press ends there (an up, and no click), so a list scrolls instead of its
// button being clicked. Objects entered and left by the pointer hear
// OnPointerEnter and OnPointerExit.
class EventSystem {
public:
    static constexpr float kDragThreshold = 16;  // canvas units

    static EventSystem& Install(Runtime& runtime);
    EventSystem(Runtime& runtime, InputSystem& input) : runtime_(runtime), input_(input) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The object of the top raycast target at the canvas point, or null.
    GameObject* Raycast(Vec2 canvasPoint);
    // Whether a raycast at the pointer's position hits anything.
    bool IsPointerOverUi();

    GameObject* Selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);
    // The object holding the press, and whether a drag is on.
    GameObject* Pressed() const { return pressed_.Get(); }
    bool IsDragging() const { return dragging_; }

    // The Input phase.
    void ProcessFrame();

private:
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    void UpdateHover(Vec2 position);
    PointerEventData Data(Vec2 position) const;

    Runtime& runtime_;
    InputSystem& input_;
    Ref<GameObject> pressed_;
    Ref<GameObject> dragTarget_;
    Ref<GameObject> selected_;
    std::vector<Ref<GameObject>> hovered_;  // the hit object and its ancestors, deepest first
    bool held_ = false;
    bool dragging_ = false;
    bool clickable_ = false;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    Vec2 delta_;
};

}  // namespace engine
