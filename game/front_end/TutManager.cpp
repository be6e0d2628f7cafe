/*
 * Runs a tutorial as a set of coroutines over one spotlight and one text box. Play loads the
 * steps, starts the first and grows the spotlight, then leaves a pulse running. Each NextStep asks
 * stepper_ whether to ignore the tap, play the next step or end. The coroutines share stepper_,
 * whose flags mark when a tap must not count, and currentSteps_, which can become empty when its
 * scene goes and is therefore read again after a wait.
 */
#include "game/front_end/TutManager.h"

#include <optional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "game/core/Paths.h"
#include "game/front_end/SceneCanvas.h"
#include "game/front_end/TutChecker.h"
#include "game/front_end/TutorialTarget.h"

namespace game {

void TutManager::Inject(engine::Resolver& resolver) {
    resources_ = &resolver.Resolve<engine::Resources>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    tweens_ = &resolver.Resolve<engine::TweenManager>();
}

engine::Task<> TutManager::Play(ETutTypes type) {
    engine::Runtime& runtime = GetRuntime();
    const std::string path = std::string(Paths::TUTORIAL_STEPS) + std::string(ToString(type));
    const engine::TemplateAsset steps = resources_->LoadTemplate(path);
    // The steps only mark points of the screen, so a scene without its own
    // canvas can hold them under the tutorial's.
    engine::GameObject* parent = GetGameObject().Parent();
    if (SceneCanvas* canvas = SceneCanvas::Ins())
        parent = &canvas->GetGameObject();
    // With neither a scene canvas nor a parent, the steps go under the tutorial's own object, so
    // the factory has a parent in every case.
    if (parent == nullptr)
        parent = &GetGameObject();
    engine::GameObject* made = nullptr;
    {
        // The deferral is limited to this block, so it covers the building of the steps and ends
        // before they are used.
        const engine::AwakeDeferral deferral = runtime.DeferAwake();
        made = &steps.factory(*parent);
    }
    TutsSteps* loaded = made->GetComponent<TutsSteps>();
    if (loaded == nullptr)
        throw std::logic_error("the template " + path + " has no steps");
    currentSteps_ = loaded;
    ++pulseGeneration_;

    IsPlaying = true;
    if (BlackOverlay)
        BlackOverlay->SetActive(true);
    GetGameObject().SetActive(true);
    scaleInOutAnimation_ = true;
    // Not awaited, so the first step's move of one second runs beside the two seconds of growth
    // below.
    PlaySteps().BindTo(engine::Ref<engine::Object>(this)).Forget();

    stepper_.isScalingIn = true;
    tweens_->Scale(*Circle, 1.0f, kScaleInSeconds).SetEase(engine::Ease::InOutSine);
    co_await scheduler_->Delay(kScaleInSeconds);
    stepper_.isScalingIn = false;

    // The pulse starts 2.3 seconds after the growth began. It tweens the same scale, so it has to
    // wait until the growth is over.
    co_await scheduler_->Delay(0.3);
    ScaleInOut().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> TutManager::PlaySteps() {
    TutsSteps* steps = currentSteps_.Get();
    // With three steps the valid indexes are 0 to 2. An index past the end, or a lost set of
    // steps, ends here before any flag is touched.
    if (steps == nullptr || stepper_.stepIndex >= static_cast<int>(steps->steps.size()))
        co_return;
    // Kept in a local so that the whole step uses one index, even if End sets stepIndex back to 0
    // during a wait.
    const int index = stepper_.stepIndex;
    stepper_.isInTransition = true;
    if (engine::Text* text = Description.Get())
        text->SetText(steps->steps[index].msg);
    if (!steps->steps[index].target.empty()) {
        // A scene may still be setting its objects up as its tutorial begins
        // (the grid lays out its rows in its first frames): the step waits a
        // little for its target to show.
        const std::string target = steps->steps[index].target;
        // The counter lives in the coroutine's frame, which outlasts the wait, so the lambda may
        // hold it by reference.
        int frames = 0;
        auto shown = [this, target, &frames] {
            const engine::Scene* scene = GetRuntime().ActiveScene();
            // The first 60 checks look for the target and the 61st gives up. The step then goes
            // on, and AimOf picks the fallback.
            return ++frames > kTargetWaitFrames ||
                   (scene != nullptr && ShownBoundsAt(*scene, target).has_value());
        };
        co_await scheduler_->WaitUntil(std::move(shown));
        // The steps may have gone with their scene meanwhile.
        steps = currentSteps_.Get();
        if (steps == nullptr || index >= static_cast<int>(steps->steps.size())) {
            // The flag has to be cleared on this way out too, or later taps would go on being
            // ignored.
            stepper_.isInTransition = false;
            co_return;
        }
    }
    const TutEntity& step = steps->steps[index];
    if (Circle) {
        // The aim is worked out after the wait, when the target has had time to appear. Without an
        // aim the spotlight stays where it is and only the text changes.
        if (const std::optional<engine::Vec2> aim = AimOf(step)) {
            tweens_->MoveLocal(*Circle, LocalUnder(*Circle, *aim), kStepMoveSeconds)
                .SetEase(engine::Ease::InOutCirc);
        }
    }
    if (step.TextPosition && DescriptionRect) {
        const engine::Vec2 place = engine::CanvasPointOf(*step.TextPosition);
        tweens_->MoveLocal(*DescriptionRect, LocalUnder(*DescriptionRect, place), kStepMoveSeconds)
            .SetEase(engine::Ease::InOutCirc);
    }
    // The wait is as long as the moves, so the flag drops when they are due to finish. It runs
    // even if nothing moved.
    co_await scheduler_->Delay(kStepMoveSeconds);
    stepper_.isInTransition = false;
}

engine::Task<> TutManager::ScaleInOut() {
    // Remembers which Play this pulse belongs to. A pulse begun at generation 1 finds 2 after
    // another Play and stops at its next check.
    const int generation = pulseGeneration_;
    const auto pulsing = [this, generation] {
        return scaleInOutAnimation_ && generation == pulseGeneration_ && Circle;
    };
    while (pulsing()) {
        tweens_->Scale(*Circle, kPulseScale, kPulseSeconds).SetEase(engine::Ease::InOutBack);
        co_await scheduler_->Delay(1.0);
        // Checked again because End may have run during the wait. Without this the pulse would
        // shrink the spotlight to 1 while End grows it to 15.
        if (!pulsing())
            break;
        tweens_->Scale(*Circle, 1.0f, kPulseSeconds).SetEase(engine::Ease::InOutBack);
        // The tween takes 0.7 seconds, so the spotlight rests for 0.3 before the next beat.
        co_await scheduler_->Delay(1.0);
    }
}

std::optional<engine::Vec2> TutManager::AimOf(const TutEntity& step) const {
    // A named target comes before the marker. The marker is used when no target is named or the
    // scene doesn't show it, and with neither there is no aim.
    if (!step.target.empty()) {
        const engine::Scene* scene = GetRuntime().ActiveScene();
        if (scene != nullptr) {
            if (const std::optional<engine::Rect> shown = ShownBoundsAt(*scene, step.target))
                return shown->Center();
        }
        engine::Log::Warning("TutManager: the scene shows nothing at '" + step.target +
                             "'; the spotlight goes to the step's marker");
    }
    if (step.position)
        return engine::CanvasPointOf(*step.position);
    return std::nullopt;
}

engine::Vec2 TutManager::LocalUnder(const engine::GameObject& moved, engine::Vec2 canvasPoint) {
    // The tutorial's objects are on a screen canvas, where world points are canvas points.
    const engine::Transform* parent = moved.GetTransform().Parent();
    // A tween sets the local position, so the point is converted into the parent's space. An
    // object without a parent takes it unchanged.
    return parent != nullptr ? parent->InverseTransformPoint(canvasPoint) : canvasPoint;
}

void TutManager::NextStep() {
    TutsSteps* steps = currentSteps_.Get();
    if (steps == nullptr) {
        engine::Log::Warning("TutManager: NextStep with no tutorial loaded is ignored");
        return;
    }
    // PlaySteps reads its index from stepper_, so the stepper has to settle the move before the
    // coroutine starts.
    switch (stepper_.NextStep(static_cast<int>(steps->steps.size()))) {
        case ETutNext::Ignored:
            return;
        case ETutNext::MoveToStep:
            PlaySteps().BindTo(engine::Ref<engine::Object>(this)).Forget();
            return;
        case ETutNext::End:
            End().BindTo(engine::Ref<engine::Object>(this)).Forget();
            return;
    }
}

engine::Task<> TutManager::End() {
    TutsSteps* steps = currentSteps_.Get();
    if (steps == nullptr) {
        engine::Log::Warning("TutManager: End with no tutorial loaded is ignored");
        co_return;
    }
    // Back to 0 because Play doesn't reset the index: the next tutorial would otherwise begin
    // where this one stopped.
    stepper_.stepIndex = 0;
    // Recorded before the closing animation, so leaving the game during those two seconds still
    // counts as played.
    TutChecker::SetAsPlayed(steps->_currentType);
    scaleInOutAnimation_ = false;
    // Holds off taps while the closing animation runs, so that a second End isn't started.
    stepper_.isInTransition = true;

    if (Circle) {
        // Stops the pulse or move still running on the spotlight, which would otherwise compete
        // with the growth to kEndScale.
        tweens_->Kill(*Circle);
        tweens_->Scale(*Circle, kEndScale, kScaleInSeconds).SetEase(engine::Ease::InOutSine);
    }
    co_await scheduler_->Delay(kScaleInSeconds);

    stepper_.isInTransition = false;
    if (BlackOverlay)
        BlackOverlay->SetActive(false);
    GetGameObject().SetActive(false);
    // Cleared last, so whoever waits on it goes on only after the overlay and the tutorial are
    // hidden.
    IsPlaying = false;
}

}  // namespace game
