#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/core/Configs.h"
#include "game/core/ESfxKey.h"

namespace engine {
class Random;
class TaskScheduler;
}  // namespace engine

namespace game {

class SquirrelAnimation;
class ZubManager;

// Chooses the mascot's reactions to the player's guesses and hints, spaced by a
// stopwatch of whole seconds; and, once, a comic scene of its own.
class SquirrelAnimationAI : public engine::Component, public engine::Injectable {
public:
    static constexpr int TIME_TO_NEXT_DIALOUGE = 30;
    static constexpr int kFartEarliest = 40;
    static constexpr int kFartSpread = 20;
    static constexpr int kWrongsForgivenPerReaction = 4;
    static constexpr double kDialogueLeadSeconds = 0.1;

    // Counts seconds until the comic scene has played; stops with the scene.
    void StartStopWatch();
    void BringWrongsToPrevPoint() { WrongAnswers -= kWrongsForgivenPerReaction; }

    int StopWatch = 0;
    int UsedHint = 0;
    // Lowered by every reaction, so it may go below zero.
    int WrongAnswers = 0;

    int CurrentZub() const;
    static constexpr int HintPrice() { return Configs::HINT_PRICE; }
    bool IsAllowed() const;
    // Strictly more than a hint costs.
    bool HasEnoughZubForHint() const { return HintPrice() < CurrentZub(); }
    bool LowHintUsed() const { return UsedHint < 3; }
    bool IsTimeToFart() const {
        return _randomTimeToFart + kFartEarliest < StopWatch && !_hasFarted;
    }
    bool IsTimeToDialogue() const {
        return StopWatch >= _lastDialogueTime + TIME_TO_NEXT_DIALOUGE && IsAllowed();
    }

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    void OnUseHint();
    void OnRightGuess();
    void OnWrongGuess();
    engine::Task<> SpeakAfterLead(ESfxKey line, int milliseconds);
    engine::Task<> CountSeconds();

    ZubManager* zubManager = nullptr;  // application-wide, lives for the run
    engine::Ref<SquirrelAnimation> _squirrelAnimation;
    int _lastDialogueTime = 0;
    bool _hasFarted = false;
    int _randomTimeToFart = 0;
    bool stopWatchRunning_ = false;

    // Engine services.
    engine::Random* random_ = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
