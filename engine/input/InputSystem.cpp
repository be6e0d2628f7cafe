/*
 * Collects raw events in a queue and, once per frame, turns them into the state that the polling
 * calls read. ApplyFrame resets the last frame's results, passes each event through Apply, then
 * lets the triggers and the collider pointer act on the outcome. Mouse and touch feed one primary
 * pointer through PointerEvent. At most one of them drives it at a time: a mouse press is refused
 * while primaryTouch_ is set, and a finger does not become primary while mouseHeld_ is true.
 */
#include "engine/input/InputSystem.h"

#include <limits>

#include <algorithm>
#include <memory>

#include "engine/input/Camera2D.h"
#include "engine/runtime/Runtime.h"

namespace engine {

InputSystem& InputSystem::Install(Runtime& runtime) {
    auto& input = runtime.Services().Add(std::make_shared<InputSystem>(runtime));
    runtime.AddPhaseHandler(FramePhase::Input, [&input] { input.ApplyFrame(); });
    // While a finger is down the game may act on its holding still.
    runtime.AddIdleQuery([&input] {
        // Zero asks for a frame at once, infinity for none; queued events or a held primary
        // pointer keep the frames coming.
        return input.queue_.empty() && !input.pointerHeld_ ? std::numeric_limits<double>::infinity()
                                                           : 0.0;
    });
    return input;
}

void InputSystem::QueuePointerDown(Vec2 canvasPoint) {
    Queue({InputEvent::Kind::PointerDown, canvasPoint});
}
void InputSystem::QueuePointerMove(Vec2 canvasPoint) {
    Queue({InputEvent::Kind::PointerMove, canvasPoint});
}
void InputSystem::QueuePointerUp(Vec2 canvasPoint) {
    Queue({InputEvent::Kind::PointerUp, canvasPoint});
}
void InputSystem::QueueKey(Key key) {
    InputEvent event{InputEvent::Kind::KeyDown};
    event.key = key;
    Queue(std::move(event));
}
void InputSystem::QueueText(std::string utf8) {
    InputEvent event{InputEvent::Kind::Text};
    event.text = std::move(utf8);
    Queue(std::move(event));
}

bool InputSystem::GetKeyDown(Key key) const {
    return std::any_of(frameEvents_.begin(), frameEvents_.end(), [key](const InputEvent& e) {
        return e.kind == InputEvent::Kind::KeyDown && e.key == key;
    });
}

void InputSystem::ApplyFrame() {
    BeginFrame();
    // Handlers below may queue more input; that belongs to the next frame.
    std::vector<InputEvent> events;
    events.swap(queue_);
    for (InputEvent& event : events) {
        // Dropped events stay out of FrameEvents(). The release Apply makes up for a lost one
        // appears in PointerEvents() only.
        if (Apply(event))
            frameEvents_.push_back(std::move(event));
    }

    triggers_.Update(runtime_);
    // Runs after the whole queue, since pointerHeld_ must be the state at the end of the frame's
    // events.
    colliderPointer_.Dispatch(runtime_, Camera2D::Main(runtime_), pointerEvents_, pointerHeld_);
}

void InputSystem::BeginFrame() {
    frameEvents_.clear();
    pointerEvents_.clear();
    textTyped_.clear();
    pointerWentDown_ = false;
    pointerWentUp_ = false;
    // An ended touch stays listed for the rest of its frame so that polling can see it, and goes
    // here at the start of the next.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

bool InputSystem::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    // Releases pass even while blocked, or a press made earlier would stay held. Those without a
    // matching press are dropped further down.
    if (blocked_ && event.kind != Kind::PointerUp && event.kind != Kind::TouchUp)
        return false;
    switch (event.kind) {
        case Kind::PointerDown:
            if (primaryTouch_ >= 0)
                return false;  // a finger drives the pointer
            // A lost release: close the press, so every down has its up.
            if (mouseHeld_)
                PointerEvent(Kind::PointerUp, event.position);
            mouseHeld_ = true;
            PointerEvent(Kind::PointerDown, event.position);
            return true;
        case Kind::PointerMove:
            if (primaryTouch_ >= 0)
                return false;
            PointerEvent(Kind::PointerMove, event.position);
            return true;
        case Kind::PointerUp:
            // Also drops the mouse's release while a finger drives the pointer, as mouseHeld_ is
            // false then.
            if (!mouseHeld_)
                return false;  // an up without a down (focus came back mid-press)
            mouseHeld_ = false;
            PointerEvent(Kind::PointerUp, event.position);
            return true;
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
            return ApplyTouch(event);
        case Kind::KeyDown:
            return true;
        case Kind::Text:
            textTyped_ += event.text;
            return true;
    }
    return false;
}

bool InputSystem::ApplyTouch(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    auto found = std::find_if(touches_.begin(), touches_.end(),
                              [&](const Touch& t) { return t.id == event.touchId; });
    if (event.kind == Kind::TouchDown) {
        if (found != touches_.end())
            return false;  // already down
        touches_.push_back({event.touchId, event.position, {}, TouchPhase::Began});
        // Only a new finger can become primary. With fingers 1 and 2 down, lifting 1 ends the
        // pointer's press and 2 does not take over.
        if (primaryTouch_ < 0 && !mouseHeld_) {
            primaryTouch_ = event.touchId;
            PointerEvent(Kind::PointerDown, event.position);
        }
        return true;
    }
    if (found == touches_.end())
        return false;  // never saw it go down
    // Adds up all moves of the frame, and must precede the position update: from x 10, moves to 13
    // and 18 give a delta of 8.
    found->delta += event.position - found->position;
    found->position = event.position;
    if (event.kind == Kind::TouchMove) {
        // A finger that lands and moves in one frame still reports Began, so its start is not
        // missed.
        if (found->phase != TouchPhase::Began)
            found->phase = TouchPhase::Moved;
    } else {
        found->phase = TouchPhase::Ended;
    }
    if (event.touchId != primaryTouch_)
        return true;
    if (event.kind == Kind::TouchUp) {
        // Freed before the next event, so a finger landing later in the same frame can take the
        // pointer.
        primaryTouch_ = -1;
        PointerEvent(Kind::PointerUp, event.position);
    } else {
        PointerEvent(Kind::PointerMove, event.position);
    }
    return true;
}

void InputSystem::PointerEvent(InputEvent::Kind kind, Vec2 position) {
    pointerPosition_ = position;
    if (kind == InputEvent::Kind::PointerDown) {
        // The flags add up over the frame: a tap whose down and up arrive together leaves both set
        // and pointerHeld_ false.
        pointerWentDown_ = true;
        pointerHeld_ = true;
    } else if (kind == InputEvent::Kind::PointerUp) {
        pointerWentUp_ = true;
        pointerHeld_ = false;
    }
    pointerEvents_.push_back({kind, position});
}

}  // namespace engine
