#pragma once

#include <string>
#include <vector>

#include "engine/input/ColliderPointer.h"
#include "engine/input/InputEvent.h"
#include "engine/input/TriggerTracker.h"

namespace engine {

class Runtime;

// Pointer, touch, key and text input for one runtime. The platform (or a
// test) queues raw events at any time; the Input phase of the next frame
// applies them in order, so what the polling calls report holds for the
// whole frame. Then, in the same phase, overlaps of trigger colliders are
// reported and the world colliders get their mouse events.
//
// The primary pointer is the mouse, or the first finger while no mouse
// button is held, so code written for one works with the other.
class InputSystem {
public:
    static InputSystem& Install(Runtime& runtime);
    explicit InputSystem(Runtime& runtime) : runtime_(runtime) {}
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // ---- Queue (main thread) ----
    void Queue(InputEvent event) { queue_.push_back(std::move(event)); }
    void QueuePointerDown(Vec2 canvasPoint);
    void QueuePointerMove(Vec2 canvasPoint);
    void QueuePointerUp(Vec2 canvasPoint);
    void QueueKey(Key key);
    void QueueText(std::string utf8);

    // ---- This frame ----
    bool GetMouseButtonDown() const { return pointerWentDown_; }
    bool GetMouseButtonUp() const { return pointerWentUp_; }
    // Held at the end of this frame's events.
    bool GetMouseButton() const { return pointerHeld_; }
    // The primary pointer's last known canvas point.
    Vec2 PointerPosition() const { return pointerPosition_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& Touches() const { return touches_; }
    bool GetKeyDown(Key key) const;
    bool BackPressed() const { return GetKeyDown(Key::Back); }
    // What was typed this frame, UTF-8.
    const std::string& TextTyped() const { return textTyped_; }
    // Every event applied this frame, in order.
    const std::vector<InputEvent>& FrameEvents() const { return frameEvents_; }
    // The primary pointer's events this frame, in order (PointerDown, PointerMove, PointerUp).
    const std::vector<InputEvent>& PointerEvents() const { return pointerEvents_; }
    // For the pressed world collider's OnMouseDrag and OnMouseUp: every canvas
    // point the pointer moved through since its previous mouse callback.
    const std::vector<Vec2>& DragPoints() const { return colliderPointer_.DragPoints(); }

    // While wanted, the platform delivers text (and shows a phone's keyboard).
    void SetTextInputWanted(bool wanted) { textInputWanted_ = wanted; }
    bool IsTextInputWanted() const { return textInputWanted_; }
    // While blocked (something covers the whole screen, such as an ad's
    // video), new presses, moves, keys and text are dropped; the releases of
    // presses made before still arrive, so every press ends.
    void SetBlocked(bool blocked) { blocked_ = blocked; }
    bool IsBlocked() const { return blocked_; }

    // The Input phase: applies the queue, then triggers and collider mouse events.
    void ApplyFrame();

private:
    void BeginFrame();
    // False when the event is dropped.
    bool Apply(const InputEvent& event);
    bool ApplyTouch(const InputEvent& event);
    void PointerEvent(InputEvent::Kind kind, Vec2 position);

    Runtime& runtime_;
    std::vector<InputEvent> queue_;
    std::vector<InputEvent> frameEvents_;
    std::vector<InputEvent> pointerEvents_;
    std::vector<Touch> touches_;
    std::string textTyped_;
    Vec2 pointerPosition_;
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
    bool pointerHeld_ = false;
    bool mouseHeld_ = false;
    int primaryTouch_ = -1;  // the finger that drives the pointer; -1 none
    bool textInputWanted_ = false;
    bool blocked_ = false;
    TriggerTracker triggers_;
    ColliderPointer colliderPointer_;
};

}  // namespace engine
