#pragma once

#include <string>

#include "engine/platform/Math.h"

namespace engine {

// Keys the engine tells apart. Back is the phone's back key (Escape on a
// desktop); Backspace and Enter serve text entry.
enum class Key { Back, Backspace, Enter };

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One raw input event, as the platform (or a test) queues it. Positions are
// canvas points: reference units, y-up, origin at the canvas centre.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        TouchDown,
        TouchMove,
        TouchUp,
        KeyDown,
        Text
    };

    Kind kind = Kind::PointerMove;
    Vec2 position;
    int touchId = 0;      // touch events only
    Key key = Key::Back;  // KeyDown only
    std::string text;     // Text only: UTF-8 as typed
};

// A finger on the screen during one frame.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 delta;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
