#include "game/front_end/TutManager.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/core/Paths.h"
#include "game/front_end/SceneCanvas.h"
#include "game/front_end/TutChecker.h"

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
    if (parent == nullptr)
        parent = &GetGameObject();
    engine::GameObject* made = nullptr;
    {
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
    PlaySteps().BindTo(engine::Ref<engine::Object>(this)).Forget();

    stepper_.isScalingIn = true;
    tweens_->Scale(*Circle, 1.0f, kScaleInSeconds).SetEase(engine::Ease::InOutSine);
    co_await scheduler_->Delay(kScaleInSeconds);
    stepper_.isScalingIn = false;

    co_await scheduler_->Delay(0.3);
    ScaleInOut().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> TutManager::PlaySteps() {
    TutsSteps* steps = currentSteps_.Get();
    if (steps == nullptr || stepper_.stepIndex >= static_cast<int>(steps->steps.size()))
        co_return;
    const TutEntity& step = steps->steps[stepper_.stepIndex];
    stepper_.isInTransition = true;
    if (engine::Text* text = Description.Get())
        text->SetText(step.msg);
    if (step.position && Circle) {
        tweens_->MoveLocal(*Circle, step.position->GetTransform().LocalPosition(), kStepMoveSeconds)
            .SetEase(engine::Ease::InOutCirc);
    }
    if (step.TextPosition && DescriptionRect) {
        tweens_
            ->MoveLocal(*DescriptionRect, step.TextPosition->GetTransform().LocalPosition(),
                        kStepMoveSeconds)
            .SetEase(engine::Ease::InOutCirc);
    }
    co_await scheduler_->Delay(kStepMoveSeconds);
    stepper_.isInTransition = false;
}

engine::Task<> TutManager::ScaleInOut() {
    const int generation = pulseGeneration_;
    const auto pulsing = [this, generation] {
        return scaleInOutAnimation_ && generation == pulseGeneration_ && Circle;
    };
    while (pulsing()) {
        tweens_->Scale(*Circle, kPulseScale, kPulseSeconds).SetEase(engine::Ease::InOutBack);
        co_await scheduler_->Delay(1.0);
        if (!pulsing())
            break;
        tweens_->Scale(*Circle, 1.0f, kPulseSeconds).SetEase(engine::Ease::InOutBack);
        co_await scheduler_->Delay(1.0);
    }
}

void TutManager::NextStep() {
    TutsSteps* steps = currentSteps_.Get();
    if (steps == nullptr) {
        engine::Log::Warning("TutManager: NextStep with no tutorial loaded is ignored");
        return;
    }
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
    stepper_.stepIndex = 0;
    TutChecker::SetAsPlayed(steps->_currentType);
    scaleInOutAnimation_ = false;
    stepper_.isInTransition = true;

    if (Circle) {
        tweens_->Kill(*Circle);
        tweens_->Scale(*Circle, kEndScale, kScaleInSeconds).SetEase(engine::Ease::InOutSine);
    }
    co_await scheduler_->Delay(kScaleInSeconds);

    stepper_.isInTransition = false;
    if (BlackOverlay)
        BlackOverlay->SetActive(false);
    GetGameObject().SetActive(false);
    IsPlaying = false;
}

}  // namespace game
