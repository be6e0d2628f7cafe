#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A named moment inside a clip; the animator hands it to its listeners when
// playback passes it (the argument is free text such as a sound's name).
struct AnimationEvent {
    float time = 0;
    std::string function;
    std::string argument;
};

// One animation: its length, whether it loops, its events, and a pose
// function that the animator samples each frame with the clip's local time.
struct AnimationClip {
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::function<void(float time)> sample;
};

}  // namespace engine
