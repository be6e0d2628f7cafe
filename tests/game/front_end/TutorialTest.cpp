/*
 * Runs the tutorial manager and checker against a real database, with three-step templates
 * registered for two tutorials. TutorialRig registers the templates, installs the bindings, waits
 * for the database and then stores any skipped or played mark. The manager tests call Play,
 * NextStep and End directly and advance time past the spotlight's movements. The checker tests
 * load scenes instead and look at whether the manager started playing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/GameMode.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/front_end/TutChecker.h"
#include "game/front_end/TutManager.h"
#include "game/front_end/TutorialObjects.h"
#include "game/persistence/CPrefsManager.h"
#include "game/persistence/DatabaseBindings.h"
#include "game/persistence/QuorelContext.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game {
namespace {

using testing::FrontEndTestRuntime;

const std::vector<TutorialObjects::Step> kProfileSteps = {
    {"first", {0, 400}, {0, -300}},
    {"second", {-300, -200}, {0, 300}},
    {"third", {300, 600}, {0, 0}},
};

// The tutorial's objects and bindings as the game has them, over the real
// database, with a three-step template for the profile.
struct TutorialRig {
    FrontEndTestRuntime f;
    TutManager* manager = nullptr;

    explicit TutorialRig(bool skipped = false, bool profilePlayed = false) {
        // Two types are registered; a test below relies on Tutorial_Arenas having no template.
        auto& templates = f.runtime.Services().Get<engine::TemplateRegistry>();
        TutorialObjects::RegisterSteps(templates, ETutTypes::Tutorial_Profile, kProfileSteps);
        TutorialObjects::RegisterSteps(templates, ETutTypes::Tutorial_OfflinePlay, kProfileSteps);
        f.Install([](engine::Container& c) {
            BindDatabaseServices(c);
            // Builds the objects under the root, which is where the TutManager binding looks for
            // its component. No test resolves TutChecker, so it is bound eagerly to be there when
            // scenes load.
            TutorialObjects::Build(c.Root());
            c.Bind<TutChecker>()
                .FromNew([](engine::Resolver& r) {
                    return std::make_unique<TutChecker>(r.Resolve<TutManager>());
                })
                .Eager();
            c.Bind<TutManager>().FromComponentInHierarchy();
        });
        manager = &f.Resolve<TutManager>();
        auto& context = f.Resolve<QuorelContext>();
        // The database opens over several frames, and the marks below are stored in it, so they
        // have to wait.
        EXPECT_TRUE(f.test.RunUntil([&context] { return context.IsDbInitialized(); }));
        if (skipped)
            TutChecker::SetAsSkipped();
        if (profilePlayed)
            TutChecker::SetAsPlayed(ETutTypes::Tutorial_Profile);
    }

    std::string Text() const { return manager->Description->GetText(); }
    float CircleScale() const { return manager->Circle->GetTransform().LocalScale().x; }
    engine::Vec2 CirclePosition() const { return manager->Circle->GetTransform().LocalPosition(); }
    // Steps on so that the load has happened and the checker has reacted before the caller looks.
    void Load(const char* scene) {
        f.runtime.LoadScene(scene);
        f.test.StepFrames(2);
    }
};

TEST(TutManagerTest, PlayShowsTheFirstStepAndDropsTapsWhileTheSpotlightMoves) {
    TutorialRig t;
    // The first step is on screen as soon as Play is called, so the checks that follow need no
    // frame.
    t.manager->Play(ETutTypes::Tutorial_Profile).Forget();
    EXPECT_TRUE(t.manager->IsPlaying);
    EXPECT_TRUE(t.manager->GetGameObject().ActiveSelf());
    EXPECT_TRUE(t.manager->BlackOverlay->ActiveSelf());
    EXPECT_EQ(t.Text(), "first");

    t.f.test.Advance(1.0);
    // The spotlight is still growing at 1.0 s and has settled by 2.1 s; a tap in between is
    // dropped, not saved for later.
    t.manager->NextStep();  // still growing in
    EXPECT_EQ(t.manager->Stepper().stepIndex, 0);
    t.f.test.Advance(1.1);
    EXPECT_NEAR(t.CircleScale(), 1, 0.01);
    EXPECT_EQ(t.CirclePosition(), kProfileSteps[0].target);

    t.manager->NextStep();
    // The text changes at the tap, while the circle needs about a second to arrive. The dropped
    // tap at 0.5 s therefore leaves "second" in place.
    EXPECT_EQ(t.Text(), "second");
    t.f.test.Advance(0.5);
    t.manager->NextStep();  // moving
    EXPECT_EQ(t.Text(), "second");
    t.f.test.Advance(0.6);
    EXPECT_EQ(t.CirclePosition(), kProfileSteps[1].target);
    EXPECT_EQ(t.manager->DescriptionRect->GetTransform().LocalPosition(),
              kProfileSteps[1].textPosition);
}

TEST(TutManagerTest, TheLastTapEndsTheTutorialAndRemembersIt) {
    TutorialRig t;
    t.manager->Play(ETutTypes::Tutorial_Profile).Forget();
    t.f.test.Advance(2.5);
    // Two taps move to the second and third steps and the third ends the tutorial. The 1.1 s after
    // each lets the move finish, or the next tap would be dropped.
    for (int i = 0; i < 3; ++i) {
        t.manager->NextStep();
        t.f.test.Advance(1.1);
    }
    EXPECT_EQ(CPrefsManager::Get(std::string("Tutorial_Profile")), "true");
    // The result is stored early in the ending, while the closing movement still runs; it is over
    // by 2.1 s after the last tap.
    EXPECT_TRUE(t.manager->IsPlaying);
    t.f.test.Advance(1.0);
    EXPECT_FALSE(t.manager->IsPlaying);
    EXPECT_FALSE(t.manager->GetGameObject().ActiveSelf());
    EXPECT_NEAR(t.CircleScale(), TutManager::kEndScale, 0.01);

    // The next tutorial grows the spotlight back in from there.
    t.manager->Play(ETutTypes::Tutorial_Profile).Forget();
    t.f.test.Advance(1.0);
    // Halfway through, the circle is still well above its resting scale of 1, which shows that it
    // started from the end scale.
    EXPECT_GT(t.CircleScale(), 1.5f);
    t.f.test.Advance(1.1);
    EXPECT_NEAR(t.CircleScale(), 1, 0.01);
    EXPECT_EQ(t.Text(), "first");
}

TEST(TutManagerTest, WithoutATutorialTapsAndTheEndButtonDoNothing) {
    TutorialRig t;
    t.manager->NextStep();
    // Kept in a variable, not forgotten, so that the test can see it finish.
    engine::Task<> ending = t.manager->End();
    t.f.test.StepFrames(2);
    EXPECT_TRUE(ending.IsDone());
    EXPECT_FALSE(t.manager->IsPlaying);
    EXPECT_TRUE(t.f.test.log().ContainsAt(engine::LogLevel::Warning, "no tutorial loaded"));
}

TEST(TutManagerTest, AMissingStepsTemplateFailsBeforeAnythingIsShown) {
    TutorialRig t;
    engine::Task<> playing = t.manager->Play(ETutTypes::Tutorial_Arenas);
    // Already done without a step: the failure comes before Play first waits, and Result throws it
    // again here.
    ASSERT_TRUE(playing.IsDone());
    EXPECT_ANY_THROW(playing.Result());
    EXPECT_FALSE(t.manager->IsPlaying);
    EXPECT_FALSE(t.manager->GetGameObject().ActiveSelf());
}

TEST(TutCheckerTest, SceneLoadsPlayTheirTutorialOncePerRunUnlessPlayedOrSkipped) {
    const struct Case {
        const char* name;
        bool skipped;
        bool played;
        bool plays;
    } cases[] = {
        {"new player", false, false, true},
        {"all skipped", true, false, false},
        {"played before", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialRig t(c.skipped, c.played);
        t.Load("Profile");
        EXPECT_EQ(t.manager->IsPlaying, c.plays);
        if (!c.plays)
            continue;
        t.manager->End().Forget();
        t.f.test.Advance(2.1);
        ASSERT_FALSE(t.manager->IsPlaying);
        // Not played again in this run, whatever the store says.
        CPrefsManager::Delete(EPrefsType::TUTORIAL_IS_SKIPPED);
        // With both stored marks gone, what holds the tutorial back is the checker's own memory of
        // this run.
        QuorelContext::Ins().Prefs().DeleteByKey("Tutorial_Profile");
        t.Load("MainMenu");
        t.Load("Profile");
        EXPECT_FALSE(t.manager->IsPlaying);
    }
}

TEST(TutCheckerTest, TheOfflineWordGameTutorialNeedsTheOfflineMode) {
    for (const EGameModes mode : {EGameModes::Offline, EGameModes::Online}) {
        TutorialRig t;
        GameMode::Ins().Mode = mode;
        t.Load("OfflineGameplay");
        // Null when no tutorial has been loaded. Online the test rules out the word game tutorial
        // and would accept another one.
        const TutsSteps* steps = t.manager->CurrentSteps();
        const bool wordTutorial =
            steps != nullptr && steps->_currentType == ETutTypes::Tutorial_OfflinePlay;
        EXPECT_EQ(wordTutorial, mode == EGameModes::Offline);
    }
}

TEST(TutCheckerTest, SigningInOnTheLoadScreenSkipsEveryTutorial) {
    TutorialRig t;
    t.Load("LoadScreen");
    EXPECT_FALSE(TutChecker::IsSkipped());
    Observer::VexaObserver::Fire(ObserverKey::OnSignIn);
    EXPECT_TRUE(TutChecker::IsSkipped());
    EXPECT_TRUE(TutChecker::HasPlayedOrSkipped(ETutTypes::Tutorial_Profile));
    // Skipping is kept apart from playing: the combined check says yes while the profile tutorial
    // still counts as not played.
    EXPECT_FALSE(TutChecker::HasPlayed(ETutTypes::Tutorial_Profile));
}

}  // namespace
}  // namespace game
