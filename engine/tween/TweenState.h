#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

// What the manager keeps of one tween. `begin` runs when the delay is over: it
// reads the start values and returns the function that applies a progress.
struct TweenState {
    std::weak_ptr<const void> targetAlive;
    const void* target = nullptr;
    bool hasTarget = false;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    std::vector<std::function<void()>> onComplete;

    float elapsed = 0;
    int loopsDone = 0;
    bool started = false;
    bool complete = false;
    bool killed = false;

    bool TargetGone() const { return hasTarget && targetAlive.expired(); }
    bool Finished() const { return complete || killed; }
};

}  // namespace engine
