/*
 * Turns guess and hint events into mascot reactions, paced by a counter of whole seconds. Start
 * registers the handlers and launches CountSeconds, which advances StopWatch; the guess handlers
 * compare it with _lastDialogueTime through IsTimeToDialogue. A reaction moves _lastDialogueTime
 * up and lowers WrongAnswers, so both the next line and the next complaint take a while to come
 * due. CountSeconds ends once it has launched the comic scene.
 */
#include "game/word_game/SquirrelAnimationAI.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/EventHandler.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/OfflineGameMode.h"
#include "game/economy/ZubManager.h"
#include "game/word_game/SfxOrders.h"
#include "game/word_game/SquirrelAnimation.h"

namespace game {

void SquirrelAnimationAI::Inject(engine::Resolver& resolver) {
    random_ = &resolver.Resolve<engine::Random>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    zubManager = &resolver.Resolve<ZubManager>();
}

int SquirrelAnimationAI::CurrentZub() const {
    return zubManager->Quantity();
}

// A missing mascot counts as busy, so handlers that pass this test may use _squirrelAnimation
// without a null check.
bool SquirrelAnimationAI::IsAllowed() const {
    const SquirrelAnimation* animation = _squirrelAnimation.Get();
    return animation != nullptr && !animation->IsPlaying;
}

void SquirrelAnimationAI::Start() {
    _lastDialogueTime = 0;
    _squirrelAnimation = engine::Ref<SquirrelAnimation>(SquirrelAnimation::Ins());
    // The comparison in IsTimeToFart is strict: a draw of 5 makes the scene due at second 46, not
    // 45.
    _randomTimeToFart = random_->NextInt(0, kFartSpread);
    Observer::VexaObserver::Listen(ObserverKey::GAMEPLAY_ON_USE_HINT,
                                   EventHandler(*this, &SquirrelAnimationAI::OnUseHint));
    Observer::VexaObserver::Listen(ObserverKey::OnRightGuess,
                                   EventHandler(*this, &SquirrelAnimationAI::OnRightGuess));
    Observer::VexaObserver::Listen(ObserverKey::OnWrongGuess,
                                   EventHandler(*this, &SquirrelAnimationAI::OnWrongGuess));
    // Nothing else starts the stopwatch; without it the reactions and the comic
    // scene would never come.
    StartStopWatch();
}

void SquirrelAnimationAI::OnUseHint() {
    // Hints used while the mascot is busy are not counted.
    if (IsAllowed())
        UsedHint += 1;
}

void SquirrelAnimationAI::OnRightGuess() {
    // The coin is tossed on every right guess, before the other tests.
    const bool heads = random_->NextInt(0, 2) == 1;
    if (!heads || !IsTimeToDialogue())
        return;
    const auto [line, ms] = SfxOrders::Ins().Get(SfxOrders::ENCOURAGEMENT);
    _squirrelAnimation->Happy(ms);
    _squirrelAnimation->Dialogue(line, ms);
    _lastDialogueTime = StopWatch;
    BringWrongsToPrevPoint();
}

void SquirrelAnimationAI::OnWrongGuess() {
    // Comes before the count, so wrong guesses made during the 30-second gap or a running
    // animation leave WrongAnswers as it is.
    if (!IsTimeToDialogue())
        return;
    WrongAnswers += 1;
    const bool sudoku = OfflineGameMode::Ins().GameMode == EOfflineGameMode::Sudoku;
    // Outside sudoku the first hit is 15; the reaction lowers it to 11, so four more counted
    // wrongs reach 15 again. In sudoku the first wrong hits at 1 and drops to -3.
    const bool enoughWrongs =
        sudoku ? WrongAnswers > 0 : WrongAnswers > 10 && WrongAnswers % 5 == 0;
    if (!enoughWrongs || UsedHint > 2)
        return;
    BringWrongsToPrevPoint();
    if (HasEnoughZubForHint()) {
        const auto [line, ms] = SfxOrders::Ins().Get(SfxOrders::ANGRY);
        _squirrelAnimation->Angry(ms);
        SpeakAfterLead(line, ms).BindTo(engine::Ref<engine::Object>(this)).Forget();
    } else {
        const auto [line, ms] = SfxOrders::Ins().Get(SfxOrders::BORED);
        _squirrelAnimation->Bored(ms);
        SpeakAfterLead(line, ms).BindTo(engine::Ref<engine::Object>(this)).Forget();
    }
}

engine::Task<> SquirrelAnimationAI::SpeakAfterLead(ESfxKey line, int milliseconds) {
    co_await scheduler_->Delay(kDialogueLeadSeconds, engine::TimeBase::Scaled);
    // Looked up again because the mascot may have gone during the wait.
    if (SquirrelAnimation* animation = _squirrelAnimation.Get())
        animation->Dialogue(line, milliseconds);
    _lastDialogueTime = StopWatch;
}

void SquirrelAnimationAI::StartStopWatch() {
    // A second counter would make StopWatch run at double speed.
    if (stopWatchRunning_)
        return;
    stopWatchRunning_ = true;
    // Bound to this component, so the scene's unload stops it.
    CountSeconds().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> SquirrelAnimationAI::CountSeconds() {
    while (true) {
        co_await scheduler_->Delay(1.0, engine::TimeBase::Scaled);
        StopWatch += 1;
        if (IsTimeToFart()) {
            _hasFarted = true;
            if (SquirrelAnimation* animation = _squirrelAnimation.Get())
                animation->Fart();
            co_return;
        }
    }
}

}  // namespace game
