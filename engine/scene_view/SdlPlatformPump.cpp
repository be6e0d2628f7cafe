/*
 * Empties SDL's event queue once per frame and passes what it finds to the runtime, the input
 * system and the scene. Pump first brings SDL's text entry in line with what the input system
 * wants, then gives each event to Handle, which sorts it by type. Mouse and finger positions both
 * end up as canvas points. The flags textInputOn_ and paused_ hold the state last passed on, so a
 * repeated request changes nothing. Between frames a caller can sleep in WaitForEvent, and the
 * callable from Waker ends that sleep.
 */
#include "engine/scene_view/SdlPlatformPump.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/render/SdlWindowRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene_view/SceneRenderer.h"

namespace engine {

SdlPlatformPump& SdlPlatformPump::Install(Runtime& runtime, SdlWindowRenderer& window,
                                          InputSystem& input, SceneRenderer& scene) {
    auto& pump =
        runtime.Services().Add(std::make_shared<SdlPlatformPump>(runtime, window, input, scene));
    runtime.AddPhaseHandler(FramePhase::PlatformEvents, [&pump] { pump.Pump(); });
    return pump;
}

SdlPlatformPump::SdlPlatformPump(Runtime& runtime, SdlWindowRenderer& window, InputSystem& input,
                                 SceneRenderer& scene)
    : runtime_(runtime), window_(window), input_(input), scene_(scene) {
    // SDL starts with text entry on; the game turns it on when a field has the focus.
    SDL_StopTextInput();
    // SDL returns the largest Uint32 when it has no event type left to give; Waker tests for that
    // value and then pushes nothing.
    wakeEvent_ = SDL_RegisterEvents(1);
}

bool SdlPlatformPump::WaitForEvent(double seconds) {
    // Rounds to whole milliseconds, so 0.0166 waits 17; 0.0004 rounds to 0 and is raised to 1
    // below. The seconds must be finite, as lround has no defined result for infinity.
    const int milliseconds = static_cast<int>(std::lround(seconds * 1000));
    // With a null pointer SDL leaves the event in its queue, where the next Pump finds it.
    return SDL_WaitEventTimeout(nullptr, std::max(milliseconds, 1)) == 1;
}

std::function<void()> SdlPlatformPump::Waker() const {
    // Copies the event type rather than capturing this, so the callable needs nothing of the pump
    // when it runs. The event it pushes matches no case in Handle and ends in the default branch.
    return [type = wakeEvent_] {
        if (type == static_cast<Uint32>(-1))
            return;
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);  // thread-safe; refused once SDL's events are shut down
    };
}

void SdlPlatformPump::Pump() {
    // Done ahead of the polling, so that text events handled below are judged by the current wish.
    if (input_.IsTextInputWanted() != textInputOn_) {
        textInputOn_ = input_.IsTextInputWanted();
        if (textInputOn_) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        Handle(event);
}

void SdlPlatformPump::Handle(const SDL_Event& event) {
    const auto canvasPoint = [this](int x, int y) {
        return window_.WindowToCanvas({static_cast<float>(x), static_cast<float>(y)});
    };
    switch (event.type) {
        case SDL_QUIT:
            runtime_.Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // A pause can be reported both here and by a minimised window; paused_ lets only the
            // first through. The assignment is the argument, so the flag is already set when the
            // runtime is called.
            if (!paused_)
                runtime_.SetApplicationPause(paused_ = true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (paused_)
                runtime_.SetApplicationPause(paused_ = false);
            break;
        // Fingers come as their own events; SDL's copies of them as mouse events are dropped.
        case SDL_MOUSEBUTTONDOWN:
            // Without the test of `which`, one tap would be queued both as a touch and as a mouse
            // press.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                input_.QueuePointerDown(canvasPoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                input_.QueuePointerUp(canvasPoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Moves are queued whether or not a button is held.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input_.QueuePointerMove(canvasPoint(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        case SDL_TEXTINPUT:
            // Drops text that was still in the queue when entry was switched off.
            if (textInputOn_)
                input_.QueueText(event.text.text);
            break;
        default:
            break;
    }
}

void SdlPlatformPump::HandleWindow(const SDL_WindowEvent& event) {
    // Two switches in turn, because a window shown or restored needs both: a redraw here and the
    // end of a pause below.
    switch (event.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            scene_.Invalidate();
            break;
        default:
            break;
    }
    switch (event.event) {
        // Focus is separate from pause: a window can lose it and stay visible, so paused_ is not
        // touched.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            runtime_.SetApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            runtime_.SetApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!paused_)
                runtime_.SetApplicationPause(paused_ = true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (paused_)
                runtime_.SetApplicationPause(paused_ = false);
            break;
        default:
            break;
    }
}

void SdlPlatformPump::HandleKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            // Held down, the key sends repeats; only the first press counts, so one long press
            // goes back once.
            if (event.repeat == 0)
                input_.QueueKey(Key::Back);
            break;
        case SDL_SCANCODE_BACKSPACE:
            input_.QueueKey(Key::Backspace);  // held, it repeats
            break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            if (event.repeat == 0)
                input_.QueueKey(Key::Enter);
            break;
        default:
            break;
    }
}

void SdlPlatformPump::HandleFinger(const SDL_TouchFingerEvent& event) {
    int width = 0;
    int height = 0;
    // Read for each event, so a finger after a resize is scaled by the new size. At 800 wide, an x
    // of 0.25 becomes 200, in the window units that mouse events use too.
    SDL_GetWindowSize(window_.Window(), &width, &height);
    InputEvent input;
    input.kind = event.type == SDL_FINGERDOWN ? InputEvent::Kind::TouchDown
                 : event.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp
                                              : InputEvent::Kind::TouchMove;
    // Fingers come at 0..1 of the window.
    input.position = window_.WindowToCanvas(
        {event.x * static_cast<float>(width), event.y * static_cast<float>(height)});
    input.touchId = static_cast<int>(event.fingerId);
    input_.Queue(std::move(input));
}

}  // namespace engine
