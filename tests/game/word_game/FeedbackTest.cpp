/*
 * Drives the toast and the right-guess ribbon on a canvas built with the game's own layout code
 * and checks what would be seen on screen. Each test makes its own Feedback, whose constructor
 * boots a small scene and keeps pointers to both widgets. The toast tests call InfoBox directly
 * and then move time forward, so their expectations depend on the seconds waited so far. The
 * ribbon test fires the right-guess event instead and predicts the outcome by drawing the same
 * random numbers from a copy of the source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/di/SceneContext.h"
#include "engine/platform/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/InfoBoxTexts.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/front_end/PopupKit.h"
#include "game/word_game/Compliment.h"
#include "game/word_game/InfoBox.h"
#include "game/word_game/OfflineLevelLayout.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game {
namespace {

// The toast and the ribbon as the scene lays them out, on a canvas of their own.
struct Feedback : testing::CoreTestRuntime {
    // Both pointers stay null until Boot runs the scene builder; the scene owns the objects behind
    // them.
    InfoBox* infoBox = nullptr;
    Compliment* compliment = nullptr;

    Feedback() {
        engine::DependencyInjection::Install(runtime, [](engine::Container&) {});
        runtime.RegisterScene("Feedback", [this](engine::Scene& scene) {
            scene.CreateObject("Context").AddComponent<engine::SceneContext>();
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            infoBox = &OfflineLevelLayout::BuildInfoBox(canvas, {0, 0});
            compliment = &OfflineLevelLayout::BuildCompliment(canvas, {0, 300});
        });
        runtime.Boot("Feedback");
        // One frame after boot lets the components start before a test calls them.
        test.Step();
    }
    float Alpha() { return infoBox->_backgroundCanvasGroup->Alpha(); }
    std::string Toast() { return infoBox->_textMeshPro->GetText(); }
    // Seconds from now, in frames.
    void Wait(double seconds) { test.Advance(seconds); }
    ComplimentController& Ribbon() { return *compliment->ComplimentController; }
};

TEST(InfoBoxTest, AToastFadesInStaysAndFadesOut) {
    Feedback f;
    f.infoBox->ExtraWord();
    EXPECT_EQ(f.Toast(), INFO_BOX_TEXTS::EXTRA_WORD);
    const engine::Text& text = *f.infoBox->_textMeshPro;
    EXPECT_FLOAT_EQ(f.infoBox->_backgroundRecttransform->GetTransform().Size().x,
                    text.PreferredWidth() + InfoBox::kBackgroundPadding);
    // Rules out an empty measurement: with a width of 0 the sum above would hold for the padding
    // alone.
    EXPECT_GT(text.PreferredWidth(), 0);
    // The waits add up: 0.15 s is in the middle of the fade-in, and by 0.4 s the toast is fully
    // visible.
    f.Wait(0.15);
    EXPECT_GT(f.Alpha(), 0.2f);
    EXPECT_LT(f.Alpha(), 0.8f);
    f.Wait(0.25);
    EXPECT_FLOAT_EQ(f.Alpha(), 1);
    f.Wait(0.65);  // 1.05 s
    EXPECT_FLOAT_EQ(f.Alpha(), 1);
    f.Wait(0.45);  // 1.5 s
    EXPECT_FLOAT_EQ(f.Alpha(), 0);
}

TEST(InfoBoxTest, AnOlderToastsFadeOutDoesNotHideANewerOne) {
    Feedback f;
    f.infoBox->RepetitiveWord();
    // The first toast's fade-out is still to come at 0.8 s, and it must be dropped when the second
    // toast takes over.
    f.Wait(0.8);
    f.infoBox->RepetitiveExtraWord();
    EXPECT_EQ(f.Toast(), INFO_BOX_TEXTS::REPETITIVE_EXTRA_WORD);
    EXPECT_FLOAT_EQ(f.Alpha(), 0) << "the new toast starts over";
    // Past the first toast's fade-out time: the second stays on screen.
    f.Wait(0.8);  // 1.6 s after the first
    EXPECT_FLOAT_EQ(f.Alpha(), 1);
    f.Wait(0.7);  // 1.5 s after the second
    EXPECT_FLOAT_EQ(f.Alpha(), 0);
}

TEST(ComplimentTest, OneRightGuessInThreeShowsARibbonAndHalfOfThemAreTheSpecialOne) {
    Feedback f;
    int shown = 0;
    int special = 0;
    for (int guess = 0; guess < 60; ++guess) {
        // The draws the ribbon makes, read off a copy of the engine's source.
        engine::Random twin = f.test.random();
        // NextInt leaves out its upper bound, so this draws 1, 2 or 3 and one value in three shows
        // the ribbon.
        const bool shows = twin.NextInt(1, 4) == 1;
        // The second draw is 1 or 2, so half of the shown ribbons are special; a miss draws
        // nothing more and leaves vip false.
        const bool vip = shows && twin.NextInt(1, 3) == 1;
        Observer::VexaObserver::Fire(ObserverKey::OnRightGuess);
        ASSERT_EQ(f.Ribbon().GetGameObject().ActiveSelf(), shows) << guess;
        if (shows) {
            ++shown;
            special += vip;
            EXPECT_EQ(f.Ribbon().Star->ActiveSelf(), vip);
            EXPECT_EQ(f.Ribbon().LeftWing->ActiveSelf(), vip);
            EXPECT_EQ(f.Ribbon().RightWing->ActiveSelf(), vip);
            const auto& assets = *f.Ribbon().asset;
            EXPECT_EQ(f.Ribbon().Ribbon->GetSprite(), vip ? assets.RedRibbon : assets.BlueRibbon);
            const auto& words = vip ? assets.VipTexts : assets.Normaltexts;
            EXPECT_NE(std::find(words.begin(), words.end(), f.Ribbon().Text->GetText()),
                      words.end());
            // The ribbon's animation hides it at its end.
            f.Wait(OfflineLevelLayout::kRibbonSeconds + 0.1);
        }
        // The next guess starts from a hidden ribbon, so an active one can only come from that
        // guess.
        ASSERT_FALSE(f.Ribbon().GetGameObject().ActiveSelf());
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(special, 0);
    EXPECT_LT(special, shown);
}

}  // namespace
}  // namespace game
