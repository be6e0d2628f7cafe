/*
 * Plays the squirrel mascot's reactions to guesses, hints and passing time, and checks its sounds
 * and animation states. Events reach SquirrelAnimationAI through VexaObserver; it keeps the
 * stopwatch and the counters, and the outcome shows in IsPlaying, the controller's state and the
 * audio history. Mascot builds a small scene with a plain animator, while the last test uses the
 * game's own layout. Reactions depend on the stopwatch, so a test first advances to the wanted
 * second and then fires events. Coin tosses are predicted from a copy of the random source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/audio/AudioSystem.h"
#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/di/SceneContext.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/OfflineGameMode.h"
#include "game/core/SquirrelAnimationStates.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/VexaSfx.h"
#include "game/persistence/DatabaseBindings.h"
#include "game/word_game/OfflineLevelLayout.h"
#include "game/word_game/SfxOrders.h"
#include "game/word_game/SquirrelAnimation.h"
#include "game/word_game/SquirrelAnimationAI.h"
#include "game/word_game/SquirrelAnimationController.h"
#include "game/word_game/SquirrelAnimationEvents.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game {
namespace {

using States = SQUIRREL_ANIMATION_STATES;

// The rig's animator gets one state per name and a trigger of the same name. The controller is
// asked for states by these names too, so both sides must spell them alike.
const std::vector<std::string> kStates = {
    "Happy",        "Sad",     "Reset", "Dizzy", "Effort", "Angry",
    "ResetTalking", "Talking", "Bored", "Idle",  "Fart",   "LookingForFartWitness"};

// Gathers the lines of a set without their order, so that a played line can be tested for
// membership. An unknown name gives an empty set here, whereas SfxOrders::Get throws for it.
std::set<ESfxKey> SetOf(std::string_view name) {
    std::set<ESfxKey> lines;
    for (const OrderModel& model : SfxOrders::Ins().OrderModels()) {
        if (model.SetName == name) {
            for (const auto& [key, ms] : model.Sfx)
                lines.insert(key);
        }
    }
    return lines;
}

// The mascot's objects in a scene of their own, with the application-wide
// services it asks for; the stopwatch starts with the scene.
struct Mascot : testing::CoreTestRuntime {
    // These pointers are null until Boot builds the scene, which owns the objects.
    SquirrelAnimationController* controller = nullptr;
    SquirrelAnimation* animation = nullptr;
    SquirrelAnimationAI* ai = nullptr;
    engine::Animator* animator = nullptr;
    engine::ParticleBurst* particle = nullptr;

    engine::AudioSystem& audio = test.audio();

    explicit Mascot(EOfflineGameMode mode = EOfflineGameMode::WordGame, int zub = 100) {
        // Mode and balance are set before boot, because the eager services and the mascot come up
        // during it.
        OfflineGameMode::Ins().GameMode = mode;
        test.prefs().SetInt(ZubManager::prefKey, zub);
        engine::DependencyInjection::Install(runtime, [](engine::Container& c) {
            BindDatabaseServices(c);
            c.Bind<ZubManager>().FromNewComponentOnRoot().Eager();
            c.Bind<VexaSfx>().FromNewComponentOnRoot().Eager();
        });
        runtime.RegisterScene("Mascot", [this](engine::Scene& scene) {
            scene.CreateObject("Context").AddComponent<engine::SceneContext>();
            engine::GameObject& squirrel = scene.CreateObject("Squirrel");
            animator = &squirrel.AddComponent<engine::Animator>();
            for (const std::string& state : kStates) {
                animator->AddState(state, engine::AnimationClip{1, true});
                // The trigger works from any state, so this animator itself imposes no order; the
                // order seen in a test comes from the mascot's code.
                animator->AddTriggerTransition(engine::Animator::kAnyState, state, state);
            }
            animator->SetDefaultState("Idle");
            controller = &squirrel.AddComponent<SquirrelAnimationController>();
            controller->SetAnimator(*animator);
            animation = &squirrel.AddComponent<SquirrelAnimation>();
            squirrel.AddComponent<SquirrelAnimationEvents>();
            particle = &squirrel.CreateChild("Fart").AddComponent<engine::ParticleBurst>();
            animation->SetFartParticle(*particle);
            ai = &scene.CreateObject("Brain").AddComponent<SquirrelAnimationAI>();
        });
        runtime.Boot("Mascot");
        test.Step();  // starts
    }

    // The clips played so far, by their ESfxKey names.
    const std::vector<engine::PlayRecord>& Played() { return audio.History(); }
    std::vector<ESfxKey> Sounds() {
        std::vector<ESfxKey> keys;
        // Calling value() throws for a clip that is not an ESfxKey name, so an unknown sound fails
        // the test instead of being skipped.
        for (const engine::PlayRecord& record : Played())
            keys.push_back(ParseESfxKey(record.clip).value());
        return keys;
    }
    void Right() { Observer::VexaObserver::Fire(ObserverKey::OnRightGuess); }
    void Wrong() { Observer::VexaObserver::Fire(ObserverKey::OnWrongGuess); }
    void Hint() { Observer::VexaObserver::Fire(ObserverKey::GAMEPLAY_ON_USE_HINT); }
    // Whole stopwatch seconds from the scene's start.
    void AdvanceTo(int stopWatch) {
        // The loop needs a running stopwatch. It stops with the comic scene, which may begin from
        // 41 on, so the targets used here stay at 40 or below.
        while (ai->StopWatch < stopWatch)
            test.Step();
    }
    // The coin the mascot tosses next, read off a copy of the engine's source.
    bool NextCoin() {
        // The draw is 0 or 1, and 1 is heads. It is taken from the copy, so looking ahead does not
        // use up the mascot's own toss.
        engine::Random twin = test.random();
        return twin.NextInt(0, 2) == 1;
    }
};

TEST(SfxOrdersTest, EverySetPlaysAllItsLinesBeforeOneRepeatsAndKeepsItsShuffledOrder) {
    testing::CoreTestRuntime core;
    const std::vector<std::pair<std::string_view, std::size_t>> sets = {
        {SfxOrders::ANGRY, 3}, {SfxOrders::BORED, 5}, {SfxOrders::ENCOURAGEMENT, 3}};
    for (const auto& [name, size] : sets) {
        SCOPED_TRACE(std::string(name));
        std::vector<ESfxKey> firstRound;
        for (std::size_t i = 0; i < size; ++i)
            firstRound.push_back(SfxOrders::Ins().Get(name).first);
        // A line repeated within the pass would push another one out, and the two sets would
        // differ.
        EXPECT_EQ(std::set<ESfxKey>(firstRound.begin(), firstRound.end()), SetOf(name));
        // The second pass gives the same lines in the same places, so the set is not shuffled
        // again between passes.
        for (std::size_t i = 0; i < size; ++i)
            EXPECT_EQ(SfxOrders::Ins().Get(name).first, firstRound[i]);
    }
    EXPECT_THROW(SfxOrders::Ins().Get("Calm"), std::out_of_range);
}

TEST(SquirrelAnimationControllerTest, PlaySetsATriggerOnceAndClearsTriggersHalfASecondLater) {
    Mascot m;
    EXPECT_EQ(m.controller->CurrentState(), "Idle");
    m.test.Advance(1);
    m.controller->Play("Happy");
    // The animator may already have taken the trigger, so either sign will do.
    EXPECT_TRUE(m.animator->IsTriggerSet("Happy") || m.animator->CurrentState() == "Happy");
    m.test.Advance(0.1);
    EXPECT_EQ(m.animator->CurrentState(), "Happy");
    // The state last played is not played again.
    m.animator->SetTrigger("Sad");
    m.controller->Play("Happy");
    // This is 0.1 + 0.45 = 0.55 s after the first Play, just past the half second at which
    // triggers are cleared.
    m.test.Advance(0.45);
    EXPECT_FALSE(m.animator->IsTriggerSet("Happy"));
    // A second Play that set the Happy trigger again would have pulled the animator back out of
    // Sad.
    EXPECT_EQ(m.animator->CurrentState(), "Sad");
}

TEST(SquirrelAnimationControllerTest, ResetAndPlayGoesThroughResetFirstUnlessAlreadyThere) {
    Mascot m;
    m.test.Advance(1);
    m.controller->ResetAndPlay("Angry");
    EXPECT_EQ(m.controller->CurrentState(), "Idle");  // "Reset" is only a trigger
    m.test.Step();
    EXPECT_EQ(m.animator->CurrentState(), "Reset");
    // The wanted state follows the reset after a pause, which is over within 0.45 s.
    m.test.Advance(0.45);
    EXPECT_EQ(m.controller->CurrentState(), "Angry");
    m.test.Step();
    EXPECT_EQ(m.animator->CurrentState(), "Angry");

    m.controller->Play("Reset");
    // Waiting 0.6 s outlasts the clearing of triggers, so a Reset trigger seen afterwards could
    // only come from ResetAndPlay.
    m.test.Advance(0.6);
    EXPECT_EQ(m.animator->CurrentState(), "Reset");
    m.controller->ResetAndPlay("Bored");
    m.test.Step();
    EXPECT_FALSE(m.animator->IsTriggerSet("Reset"));
    m.test.Advance(0.5);
    EXPECT_EQ(m.animator->CurrentState(), "Bored");
}

TEST(SquirrelAnimationAITest, NothingReactsBeforeThirtyStopwatchSeconds) {
    Mascot m;
    m.AdvanceTo(29);
    // No frame runs between these events, so the stopwatch stays at 29 throughout.
    for (int i = 0; i < 20; ++i) {
        m.Right();
        m.Wrong();
    }
    EXPECT_EQ(m.ai->WrongAnswers, 0);
    m.test.Step();
    EXPECT_TRUE(m.Sounds().empty());
    EXPECT_FALSE(m.animation->IsPlaying);
}

TEST(SquirrelAnimationAITest, ARightGuessSpeaksOnHeadsAndThenNotAgainWithinThirtySeconds) {
    Mascot m;
    SfxOrders::Ins();  // its shuffle draws first
    m.AdvanceTo(35);
    // Each tails is used up by the guess it belongs to, so the source moves on and the loop ends
    // at the first heads.
    while (!m.NextCoin()) {
        m.Right();
        EXPECT_TRUE(m.Sounds().empty()) << "tails must stay silent";
    }
    m.Right();
    m.test.Step();  // the clip loads
    ASSERT_EQ(m.Sounds().size(), 1u);
    EXPECT_TRUE(SetOf(SfxOrders::ENCOURAGEMENT).count(m.Sounds()[0]));
    EXPECT_TRUE(m.animation->IsPlaying);
    // Speaking takes 4 off the counter, which started at 0 and may go below it.
    EXPECT_EQ(m.ai->WrongAnswers, -4);

    // Idle again at 40, but 30 s have not passed since; heads or tails, nothing is said.
    m.AdvanceTo(40);
    // Without this check, the silence that follows could be put down to a line still playing.
    ASSERT_FALSE(m.animation->IsPlaying);
    // Several guesses are needed, as a single silent one could be mere tails.
    for (int i = 0; i < 10; ++i)
        m.Right();
    EXPECT_EQ(m.Sounds().size(), 1u);
    EXPECT_EQ(m.ai->WrongAnswers, -4);
}

TEST(SquirrelAnimationAITest, InTheWordGameTheFifteenthCountedWrongGuessSpeaksAndLeavesEleven) {
    Mascot m(EOfflineGameMode::WordGame);
    m.AdvanceTo(31);
    for (int i = 1; i <= 14; ++i) {
        m.Wrong();
        EXPECT_EQ(m.ai->WrongAnswers, i);
    }
    EXPECT_FALSE(m.animation->IsPlaying);
    m.Wrong();
    // The fifteenth guess is counted first and then 4 come off: 15 - 4 = 11.
    EXPECT_EQ(m.ai->WrongAnswers, 11);
    EXPECT_TRUE(m.animation->IsPlaying);
    // While it plays, wrong guesses are not counted.
    m.Wrong();
    EXPECT_EQ(m.ai->WrongAnswers, 11);
}

TEST(SquirrelAnimationAITest, InSudokuTheFirstCountedWrongGuessSpeaks) {
    Mascot m(EOfflineGameMode::Sudoku);
    m.AdvanceTo(31);
    m.Wrong();
    // The deduction is the same as in the word game, 1 - 4 = -3, but a single wrong guess is
    // enough to trigger it.
    EXPECT_EQ(m.ai->WrongAnswers, -3);
    EXPECT_TRUE(m.animation->IsPlaying);
}

TEST(SquirrelAnimationAITest, ABalanceAboveTheHintPriceMakesItAngryOtherwiseBored) {
    const struct {
        int zub;
        std::string_view set;
        const char* state;
    } cases[] = {{45, SfxOrders::BORED, "Bored"}, {46, SfxOrders::ANGRY, "Angry"}};
    // The two balances sit on either side of the limit: 45 leaves it Bored and 46 makes it Angry,
    // so equality falls on the bored side.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zub);
        // Sudoku is chosen because there one wrong guess is enough to make the mascot speak.
        Mascot m(EOfflineGameMode::Sudoku, c.zub);
        m.AdvanceTo(31);
        m.test.Step();  // the wallet has loaded
        m.Wrong();
        EXPECT_TRUE(m.Sounds().empty()) << "the line comes 100 ms later";
        m.test.Advance(0.15);
        m.test.Step();
        ASSERT_EQ(m.Sounds().size(), 1u);
        EXPECT_TRUE(SetOf(c.set).count(m.Sounds()[0]));
        // Together with the 0.15 s above this passes half a second, which covers the pause between
        // the reset and the new state.
        m.test.Advance(0.4);
        EXPECT_EQ(m.controller->CurrentState(), c.state);
    }
}

TEST(SquirrelAnimationAITest, HintsCountOnlyWhileIdleAndThreeHintsSilenceTheWrongGuessLines) {
    Mascot m(EOfflineGameMode::Sudoku);
    m.AdvanceTo(31);
    // The flag is set by hand to stand for a mascot busy with a line.
    m.animation->IsPlaying = true;
    m.Hint();
    EXPECT_EQ(m.ai->UsedHint, 0);
    m.animation->IsPlaying = false;
    for (int i = 0; i < 3; ++i)
        m.Hint();
    EXPECT_EQ(m.ai->UsedHint, 3);
    m.Wrong();
    // The guess is counted but nothing is deducted; without the three hints it would have spoken
    // and left -3.
    EXPECT_EQ(m.ai->WrongAnswers, 1);
    EXPECT_FALSE(m.animation->IsPlaying);
}

TEST(SquirrelAnimationAITest, TheComicSceneComesOnceBetween41And60SecondsThenTheStopwatchStops) {
    Mascot m;
    m.AdvanceTo(40);
    EXPECT_FALSE(m.animation->IsPlaying);
    int started = 0;
    // Ends when the scene starts, or past 60, so that a scene that never comes fails the assertion
    // below instead of looping for good.
    while (!m.animation->IsPlaying && m.ai->StopWatch <= 60) {
        m.test.Step();
        // Read after the step that may start the scene, so the value kept last is the second in
        // which it started.
        started = m.ai->StopWatch;
    }
    ASSERT_TRUE(m.animation->IsPlaying);
    EXPECT_GE(started, 41);
    EXPECT_LE(started, 60);
    // The clip shows up in the history a frame after the scene starts.
    m.test.Step();
    ASSERT_FALSE(m.Played().empty());
    EXPECT_EQ(m.Played()[0].clip, "Squirrel_Strain");
    EXPECT_FLOAT_EQ(m.Played()[0].volume, 0.5f);

    std::vector<std::string> states;
    // The burst may be over by the end of the scene, so it is sampled after each frame and
    // remembered.
    bool puffed = false;
    // These 1200 frames are enough for the scene to play out and return to Idle.
    for (int i = 0; i < 60 * 20; ++i) {
        m.test.Step();
        puffed = puffed || m.particle->IsPlaying();
        // Runs of the same state shrink to one entry, which keeps the order and drops the timing.
        if (states.empty() || states.back() != m.animator->CurrentState())
            states.push_back(m.animator->CurrentState());
    }
    EXPECT_TRUE(puffed);
    EXPECT_FALSE(m.animation->IsPlaying);
    const std::vector<std::string> expected = {"Reset", "Effort", "Fart", "LookingForFartWitness",
                                               "Reset", "Idle"};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(m.ai->StopWatch, started) << "the stopwatch stands still after the scene";
}

TEST(SquirrelSceneTest, TheComicSceneOfTheGamesSquirrelStrainsAndFartsAloud) {
    testing::CoreTestRuntime core;
    engine::DependencyInjection::Install(core.runtime, [](engine::Container& c) {
        BindDatabaseServices(c);
        c.Bind<ZubManager>().FromNewComponentOnRoot().Eager();
        c.Bind<VexaSfx>().FromNewComponentOnRoot().Eager();
    });
    SquirrelAnimationAI* ai = nullptr;
    core.runtime.RegisterScene("Squirrel", [&ai](engine::Scene& scene) {
        scene.CreateObject("Context").AddComponent<engine::SceneContext>();
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        // BuildSquirrel sets up the mascot as the game does, so this scene runs on the game's own
        // states and not on the hand-made ones of Mascot.
        ai = &OfflineLevelLayout::BuildSquirrel(canvas, {0, 0});
    });
    core.runtime.Boot("Squirrel");
    // That is 69.5 s in one go: the scene starts by 60 at the latest, and the rest leaves time for
    // both sounds.
    core.test.Advance(61 + 5.5 + 3);
    std::vector<std::string> clips;
    for (const engine::PlayRecord& record : core.test.audio().History())
        clips.push_back(record.clip);
    // No guess or hint is fired, so the history holds the two clips of the scene alone.
    EXPECT_EQ(clips, (std::vector<std::string>{"Squirrel_Strain", "Squirrel_Farting"}));
    // The stopwatch stands still once the scene has come, so this also shows that it did not begin
    // before 41.
    EXPECT_GE(ai->StopWatch, 41);
}

}  // namespace
}  // namespace game
