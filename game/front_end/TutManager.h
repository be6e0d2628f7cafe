#pragma once

#include <optional>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/front_end/ETutTypes.h"
#include "game/front_end/TutStepper.h"
#include "game/front_end/TutsSteps.h"

namespace engine {
class Resources;
class TaskScheduler;
class Text;
class TweenManager;
}  // namespace engine

namespace game {

// Plays a tutorial: darkens the screen, then moves a pulsing spotlight and a
// text box from one point of interest to the next, a tap at a time. Lives in
// the application-wide hierarchy, inactive while no tutorial plays.
class TutManager : public engine::Component, public engine::Injectable {
public:
    static constexpr float kScaleInSeconds = 2.0f;
    static constexpr float kStepMoveSeconds = 1.0f;
    static constexpr float kPulseSeconds = 0.7f;
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kEndScale = 15.0f;
    // How long a step waits for its target to show.
    static constexpr int kTargetWaitFrames = 60;

    // Scene data.
    engine::Ref<engine::GameObject> BlackOverlay;
    // The spotlight; its local position is a step's target.
    engine::Ref<engine::GameObject> Circle;
    engine::Ref<engine::GameObject> DescriptionRect;
    engine::Ref<engine::Text> Description;

    // True from Play until End has finished; the main menu waits on it.
    bool IsPlaying = false;

    // Nobody waits for these two; a missing steps template fails Play before
    // anything is shown.
    engine::Task<> Play(ETutTypes type);
    engine::Task<> End();
    // Dropped while the spotlight moves or first grows, and with no tutorial loaded.
    void NextStep();

    TutsSteps* CurrentSteps() const { return currentSteps_.Get(); }
    const TutStepper& Stepper() const { return stepper_; }

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Task<> PlaySteps();
    // The canvas point the spotlight goes to for the step, read now.
    std::optional<engine::Vec2> AimOf(const TutEntity& step) const;
    // Where a canvas point is in the local units of the object's parent.
    static engine::Vec2 LocalUnder(const engine::GameObject& moved, engine::Vec2 canvasPoint);
    engine::Task<> ScaleInOut();

    engine::Ref<TutsSteps> currentSteps_;
    // The pulse goes on while set.
    bool scaleInOutAnimation_ = false;
    // Bumped by each Play, so a pulse left over from the previous tutorial
    // stops instead of running beside the new one.
    int pulseGeneration_ = 0;
    TutStepper stepper_;

    // Engine services.
    engine::Resources* resources_ = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
