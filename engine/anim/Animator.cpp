/*
 * Plays one clip at a time and moves between clips on triggers or clip ends. Advance does the work
 * in a fixed order: enter the default state if there is none, take at most one trigger transition,
 * move time_ on, emit the events passed, sample the pose, then handle the clip's end. Enter is the
 * one place that changes the current state, and it resets time_ and endReported_ with it.
 * SecondsUntilNextChange predicts from the same fields when Advance will next have something to
 * do.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <limits>

#include "engine/runtime/Guard.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void Animator::AddState(const std::string& name, AnimationClip clip) {
    states_[name] = std::move(clip);
    // The first state added is the default until SetDefaultState names another.
    if (default_.empty()) default_ = name;
}

void Animator::AddTriggerTransition(const std::string& fromState, const std::string& trigger,
                                    const std::string& toState) {
    transitions_.push_back({fromState, trigger, toState});
}

void Animator::AddExitTransition(const std::string& fromState, const std::string& toState) {
    // An empty trigger marks an exit transition; TryTriggerTransition passes over it and Advance
    // looks for it at the clip's end.
    transitions_.push_back({fromState, "", toState});
}

void Animator::SetDefaultState(const std::string& name) { default_ = name; }

void Animator::SetTrigger(const std::string& trigger) { triggers_.insert(trigger); }
void Animator::ResetTrigger(const std::string& trigger) { triggers_.erase(trigger); }
void Animator::ResetAllTriggers() { triggers_.clear(); }

void Animator::Start() {
    if (current_.empty() && !default_.empty()) Enter(default_);
}

void Animator::Update() { Advance(static_cast<float>(GetRuntime().Time().deltaTime)); }

void Animator::Enter(const std::string& state) {
    current_ = state;
    time_ = 0;
    endReported_ = false;
    const auto it = states_.find(state);
    // An unknown state still becomes current: it plays nothing, but a trigger transition can lead
    // out of it.
    if (it == states_.end()) {
        Log::Warning("Animator on '" + Name() + "': no state '" + state + "'");
        return;
    }
    // Sampling at 0 shows the new pose at once rather than on the next Advance.
    if (it->second.sample) Guarded("animation sample", [&] { it->second.sample(0); });
}

bool Animator::TryTriggerTransition() {
    // Transitions are tried in the order they were added and the first match wins. A trigger that
    // matches nothing stays set.
    for (const Transition& t : transitions_) {
        if (t.trigger.empty() || triggers_.count(t.trigger) == 0) continue;
        if (t.from != kAnyState && t.from != current_) continue;
        // Only any-state transitions skip the current state; one that names it as both source and
        // target restarts its clip.
        if (t.to == current_ && t.from == kAnyState) continue;
        triggers_.erase(t.trigger);
        Enter(t.to);
        return true;
    }
    return false;
}

void Animator::Emit(const AnimationEvent& event) {
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        Guarded([&] { return "animation event '" + event.function + "'"; }, [&] { listeners_[i](event); });
    }
}

double Animator::SecondsUntilNextChange() const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    if (current_.empty())
        return default_.empty() ? kNever : 0;
    // Any set trigger counts as due now, even if no transition would take it.
    if (!triggers_.empty())
        return 0;
    const auto it = states_.find(current_);
    if (it == states_.end() || speed_ <= 0)
        return kNever;
    const AnimationClip& clip = it->second;
    const double length = clip.length > 0 ? clip.length : 0.0001;
    double next = kNever;
    if (clip.loop) {
        const double cycle = std::floor(time_ / length) * length;
        for (const AnimationEvent& e : clip.events) {
            // An event already passed in this loop is due in the next. With length 2, time_ 5 and
            // an event at 0.5, the cycle starts at 4, 4.5 is past, so it is due at 6.5: 1.5
            // seconds away, or 0.75 at speed 2.
            const double at = cycle + e.time > time_ ? cycle + e.time : cycle + length + e.time;
            next = std::min(next, at);
        }
    } else {
        for (const AnimationEvent& e : clip.events) {
            if (e.time > time_)
                next = std::min<double>(next, e.time);
        }
        if (!endReported_)
            next = std::min(next, length);
    }
    return next == kNever ? kNever : std::max(next - time_, 0.0) / speed_;
}

void Animator::Advance(float deltaTime) {
    if (current_.empty()) {
        if (default_.empty()) return;
        Enter(default_);
    }
    TryTriggerTransition();
    const auto it = states_.find(current_);
    if (it == states_.end()) return;
    const AnimationClip& clip = it->second;
    const float before = time_;
    // time_ is not wrapped for looping clips, which lets the code below number the loops.
    time_ += deltaTime * speed_;

    // Events in (before, time_], unrolled across loop boundaries.
    const float length = clip.length > 0 ? clip.length : 0.0001f;
    const int firstCycle = static_cast<int>(std::floor(before / length));
    const int lastCycle = clip.loop ? static_cast<int>(std::floor(time_ / length)) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& e : clip.events) {
            const float at = cycle * length + e.time;
            // With length 2, an event at 0.5 and a step from 1.9 to 2.6, cycle 1 puts the event at
            // 2.5, so it fires once. The second test lets an event at 0 through when playback
            // starts from 0.
            const bool passed = (at > before || (before == 0 && at == 0)) && at <= time_;
            if (passed) Emit(e);
        }
    }

    const float local = clip.loop ? std::fmod(time_, length) : std::min(time_, length);
    if (clip.sample) Guarded("animation sample", [&] { clip.sample(local); });

    // endReported_ keeps a finished clip, which holds its last pose, from reporting its end every
    // frame.
    if (!clip.loop && time_ >= length && !endReported_) {
        endReported_ = true;
        Emit({length, kEndEvent, current_});
        for (const Transition& t : transitions_) {
            if (t.trigger.empty() && t.from == current_) {
                Enter(t.to);
                // Enter has changed current_, so going on would test the remaining transitions
                // against the new state.
                break;
            }
        }
    }
}

}  // namespace engine
