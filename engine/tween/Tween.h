#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

struct TweenState;

// A handle to a running tween; copies share the tween. An empty handle is
// inactive and every call on it does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops -1 repeats for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on real time, unaffected by the time scale.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween where it is; with complete, jumps to its end and calls
    // the completion callbacks first.
    void Kill(bool complete = false);
    // Running or waiting for its delay.
    bool IsActive() const;
    bool IsComplete() const;
    float Duration() const;

private:
    std::shared_ptr<TweenState> state_;
};

}  // namespace engine
