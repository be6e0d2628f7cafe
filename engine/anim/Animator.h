#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/runtime/Component.h"

namespace engine {

// A small state machine of clips. Transitions fire on a trigger, from a given
// state or from any state, or when a clip ends. Triggers stay set until a
// transition uses them or they are reset, as players of such animators expect.
class Animator : public Component {
public:
    Animator() { ListWhileEnabled(typeid(Animator)); }
    using EventListener = std::function<void(const AnimationEvent&)>;
    static constexpr const char* kAnyState = "*";

    void AddState(const std::string& name, AnimationClip clip);
    // fromState may be kAnyState. A transition into the current state is ignored.
    void AddTriggerTransition(const std::string& fromState, const std::string& trigger, const std::string& toState);
    // Taken when fromState's clip reaches its end (after its last loop for looping clips: never).
    void AddExitTransition(const std::string& fromState, const std::string& toState);
    void SetDefaultState(const std::string& name);

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    void ResetAllTriggers();
    bool IsTriggerSet(const std::string& trigger) const { return triggers_.count(trigger) > 0; }

    // Listeners hear every event and every clip end ("OnAnimationEnd" with the state name).
    void AddEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }

    const std::string& CurrentState() const { return current_; }
    float StateTime() const { return time_; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Advances playback; Update calls it with the frame's delta.
    void Advance(float deltaTime);
    // Seconds of playback until the animator next does something of its own
    // (enters a state, takes a trigger, passes an event or ends its clip);
    // infinity when it only samples its clip.
    double SecondsUntilNextChange() const;

    static constexpr const char* kEndEvent = "OnAnimationEnd";

protected:
    void Start() override;
    void Update() override;

private:
    struct Transition {
        std::string from;
        std::string trigger;  // empty: on clip end
        std::string to;
    };

    void Enter(const std::string& state);
    bool TryTriggerTransition();
    void Emit(const AnimationEvent& event);

    std::map<std::string, AnimationClip> states_;
    std::vector<Transition> transitions_;
    std::set<std::string> triggers_;
    std::vector<EventListener> listeners_;
    std::string default_;
    std::string current_;
    float time_ = 0;
    float speed_ = 1;
    bool endReported_ = false;
};

}  // namespace engine
