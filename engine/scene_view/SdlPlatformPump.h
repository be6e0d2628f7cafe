#pragma once

#include <SDL.h>

#include <functional>

namespace engine {

class InputSystem;
class Runtime;
class SceneRenderer;
class SdlWindowRenderer;

// Turns the window's SDL events into the runtime's, in the PlatformEvents
// phase: focus gained or lost, minimised (pause) and restored, the close
// button (quit); the mouse's left button and fingers at canvas points;
// Escape and the phone's back key as Key::Back, Backspace and Enter; typed
// text. Text entry is on while the input system wants it. A window shown,
// exposed or resized gets its frame drawn again.
class SdlPlatformPump {
public:
    static SdlPlatformPump& Install(Runtime& runtime, SdlWindowRenderer& window, InputSystem& input,
                                    SceneRenderer& scene);
    SdlPlatformPump(Runtime& runtime, SdlWindowRenderer& window, InputSystem& input,
                    SceneRenderer& scene);

    void Pump();
    void Handle(const SDL_Event& event);
    // Waits up to `seconds` for an event; true when one is queued.
    static bool WaitForEvent(double seconds);
    // Wakes WaitForEvent from any thread, even once the pump is gone.
    std::function<void()> Waker() const;

private:
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);

    Runtime& runtime_;
    SdlWindowRenderer& window_;
    InputSystem& input_;
    SceneRenderer& scene_;
    Uint32 wakeEvent_ = 0;  // an event of the pump's own that only wakes the loop
    bool textInputOn_ = false;
    bool paused_ = false;
};

}  // namespace engine
