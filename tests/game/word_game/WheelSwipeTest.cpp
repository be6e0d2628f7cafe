/*
 * Drives the letter wheel with a simulated finger and checks the layout, the reshuffle by the
 * hammer, the picking of letters, the drawn line and the judging of the word on release. The
 * wheel's order decides which slot shows which letter, so the tests ask for the slots that spell a
 * word instead of fixing them. A swipe is a press, moves over slots and a release; the grid
 * answers with an event, which the rig records for comparison. The last test covers a scene opened
 * in a mode that has no loader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "game/word_game/LevelProgress.h"
#include "game/word_game/LineWord.h"
#include "game/word_game/SwipeLine.h"
#include "game/word_game/WheelGeometry.h"
#include "game/word_game/WheelOrder.h"
#include "tests/game/word_game/WordGameTestRuntime.h"

namespace game {
namespace {

// Eight different letters; answers: ابر (slots chosen by letter) and the rest.
const GameLevelStructure kEight{U"\u0627\u0628\u067E\u062A\u062B\u062C\u0686\u0631",
                                {U"\u0627\u0628", U"\u0627\u0628\u0631", U"\u062A\u0627\u0628"}};

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Gives a point beyond the slot on the ray from the wheel's centre. The offset is scaled to the
// wanted length: if it is 170 long and canvasUnits is 96.5, the point is 266.5 from the centre.
// The slot must not lie on the centre itself, or there would be no direction to follow.
engine::Vec2 Outward(testing::SceneRig& rig, int slot, float canvasUnits) {
    const engine::Vec2 centre =
        engine::Camera2D::Main(rig.runtime)
            ->WorldToScreen(rig.Wheel().centerPoint->GetTransform().Position());
    const engine::Vec2 at = rig.SlotOnScreen(slot);
    const engine::Vec2 out = at - centre;
    return at + out * (canvasUnits / out.Length());
}

TEST(WheelTest, SlotsStandOnTheCircleFromTheTopAndLongWordsShrink) {
    testing::SceneRig rig;
    rig.Open({U"\u0633\u0631\u062F\u0627\u0628\u062A", {U"\u0633\u0631"}});
    const Pan& pan = rig.Wheel();
    EXPECT_EQ(pan._numLetters, 6);
    EXPECT_EQ(pan.Radius, 170);  // half of 400, less the rim
    // Slot 0 is at 90 degrees, the top. Slot 1 is at 150 degrees, about (-147.2, 85), so the slots
    // run counter-clockwise.
    for (int k = 0; k < 6; ++k) {
        const float angle = engine::DegToRad(90.0f + 60.0f * static_cast<float>(k));
        EXPECT_NEAR(pan.letterLocalPositions[k].x, 170 * std::cos(angle), 1e-3f);
        EXPECT_NEAR(pan.letterLocalPositions[k].y, 170 * std::sin(angle), 1e-3f);
        EXPECT_EQ(pan.letterPositions[k],
                  pan.centerPoint->GetTransform().TransformPoint(pan.letterLocalPositions[k]));
    }
    // The swipe tests for letters at the very positions the wheel draws them, so the two lists
    // must agree.
    EXPECT_EQ(rig.Swipe().letterPositions, pan.letterPositions);
    for (const auto& letter : pan.letterTexts) {
        EXPECT_EQ(letter->GetTransform().LocalScale(), (engine::Vec2{1, 1}));
        const float tilt = letter->GetTransform().LocalRotation();
        EXPECT_TRUE(tilt >= -10 && tilt <= 9 && tilt == std::floor(tilt)) << tilt;
    }

    testing::SceneRig twelve;
    twelve.Open({std::u32string(12, U'\u0628'), {U"\u0628\u0628"}});
    EXPECT_EQ(twelve.Wheel().letterTexts.front()->GetTransform().LocalScale(),
              (engine::Vec2{0.75f, 0.75f}));
}

TEST(WheelTest, TheHammerReshufflesToADifferentOrderAndThePreviewFollows) {
    testing::SceneRig rig;
    rig.Open(kEight);
    const engine::Vec2 hammer =
        engine::CanvasPointOf(*rig.runtime.ActiveScene()->Find("WorldCanvas/Hammer"));
    for (int strike = 0; strike < 5; ++strike) {
        // A copy, because the tap changes the wheel's own list.
        const std::vector<int> before = rig.Wheel()._indexes;
        rig.test.Tap(hammer);
        rig.test.Advance(0.5);
        const Pan& pan = rig.Wheel();
        EXPECT_NE(pan._indexes, before);
        EXPECT_EQ(TextPreview::word(), WheelOrder::PanWord(kEight.word, pan._indexes));
        // Every letter has glided to its new slot.
        for (int k = 0; k < pan._numLetters; ++k) {
            const engine::Vec2 at = pan.letterTexts[k]->GetTransform().LocalPosition();
            // The texts are kept in the order of the word, not of the slots, so the slot of letter
            // k has to be looked up. With the order {2, 0, 1}, letter 0 stands in slot 1.
            const engine::Vec2 slot = pan.letterLocalPositions[WheelOrder::SlotOf(pan._indexes, k)];
            EXPECT_NEAR(at.x, slot.x, 1e-3f);
            EXPECT_NEAR(at.y, slot.y, 1e-3f);
        }
    }
    EXPECT_EQ(Count(rig.Sounds(), "HammerStoneHit"), 5);
}

TEST(WheelTest, AOneLetterWheelIsNotReshuffled) {
    testing::SceneRig rig;
    rig.Open({U"\u0628", {U"\u0628"}});
    EXPECT_EQ(rig.Wheel()._indexes, std::vector<int>{0});
    rig.test.Tap(engine::CanvasPointOf(*rig.runtime.ActiveScene()->Find("WorldCanvas/Hammer")));
    rig.test.Advance(0.5);
    EXPECT_EQ(rig.Wheel()._indexes, std::vector<int>{0});
}

// Only a return to the pick just before the last one takes a letter back. After 2, 5, 7 a move to
// 5 drops the 7, but a move to 2 changes nothing, since 2 is two picks back. The sound counts
// picks and not take-backs, so 2, 5, 7, 5 makes three.
TEST(SwipeTest, PicksEachLetterOnceAndGoingBackTakesTheLastOneBack) {
    const struct {
        const char* name;
        std::vector<int> path;
        std::vector<int> picked;
        int bubbles;
    } cases[] = {
        {"back to the first", {2, 5, 2}, {2}, 2},
        {"back one of three", {2, 5, 7, 5}, {2, 5}, 3},
        {"over an earlier pick", {2, 5, 7, 2}, {2, 5, 7}, 3},
        {"resting on a letter", {4, 4, 4}, {4}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::SceneRig rig;
        rig.Open(kEight);
        // Only the difference is compared, so sounds made while the level opens do not matter.
        const int soundsBefore = Count(rig.Sounds(), "Bubble");
        rig.test.PointerDown(rig.SlotOnScreen(c.path.front()));
        for (const int slot : c.path)
            rig.test.PointerMove(rig.SlotOnScreen(slot));
        EXPECT_EQ(rig.Swipe().currentIndexes(), c.picked);
        EXPECT_EQ(Count(rig.Sounds(), "Bubble") - soundsBefore, c.bubbles);
        std::u32string spelled;
        for (const int slot : c.picked)
            spelled.push_back(TextPreview::word()[static_cast<std::size_t>(slot)]);
        EXPECT_EQ(rig.Preview().text, spelled);
        EXPECT_TRUE(rig.Preview().content->ActiveSelf());
    }
}

TEST(SwipeTest, ALetterCountsOnlyStrictlyInsideTheRadius) {
    testing::SceneRig rig;
    rig.Open(kEight);
    // 0.5 world units are 96 canvas units.
    rig.test.PointerDown(rig.WheelCentreOnScreen());
    // The straight way from the centre to this point runs over slot 3, yet nothing is picked: the
    // reported positions count, not the path between them. Going outwards also leads away from the
    // other slots, so slot 3 is the only one that could be in reach.
    rig.test.PointerMove(Outward(rig, 3, 96.5f));
    EXPECT_TRUE(rig.Swipe().currentIndexes().empty());
    rig.test.PointerMove(Outward(rig, 3, 95.5f));
    EXPECT_EQ(rig.Swipe().currentIndexes(), std::vector<int>{3});
}

TEST(SwipeTest, TheLineFollowsThePicksAndTheFingerOnceItLeavesTheLastLetter) {
    testing::SceneRig rig;
    rig.Open(kEight);
    const Pan& pan = rig.Wheel();
    const LineDrawer& swipe = rig.Swipe();
    rig.test.PointerDown(rig.SlotOnScreen(1));
    rig.test.PointerMove(rig.SlotOnScreen(1));
    // One letter: the line runs to the finger, which rests on it.
    ASSERT_EQ(swipe.points.size(), 2u);
    // Each stretch between two points is drawn in 8 steps, plus the starting point: 1 * 8 + 1 = 9.
    EXPECT_EQ(swipe.positions.size(), 9u);

    rig.test.PointerMove(rig.SlotOnScreen(4));
    // Two letters, the finger on the second: the line ends there.
    ASSERT_EQ(swipe.points.size(), 2u);
    EXPECT_EQ(swipe.points[0], pan.letterPositions[1]);
    EXPECT_EQ(swipe.points[1], pan.letterPositions[4]);
    EXPECT_EQ(swipe.positions.size(), 9u);
    EXPECT_EQ(swipe.lineRenderer->Positions(), swipe.positions);

    // 100 units is outside the letter's radius of 96, so the finger becomes a third point and the
    // line has 2 * 8 + 1 = 17 positions.
    rig.test.PointerMove(Outward(rig, 4, 100));
    ASSERT_EQ(swipe.points.size(), 3u);
    EXPECT_EQ(swipe.positions.size(), 17u);
    EXPECT_EQ(swipe.positions.back(), swipe.mousePoint);

    rig.test.PointerUp(Outward(rig, 4, 100));
    EXPECT_TRUE(swipe.currentIndexes().empty());
    EXPECT_EQ(swipe.lineRenderer->PositionCount(), 0);
}

TEST(SwipeTest, ReleasingHandsTheSpelledWordToTheGrid) {
    testing::SceneRig rig;
    rig.Open(kEight);
    rig.SwipeSlots(rig.SlotsSpelling(U"\u0627\u0628\u0631"));
    EXPECT_EQ(rig.events, std::vector<std::string>{"OnRightGuess"});
    EXPECT_TRUE(rig.Grid().LineWords()[1]->IsShown());
    // The first answer has two cells, so the second one, with three letters, fills cells 3 to 5.
    EXPECT_EQ(rig.test.prefs().GetString(LevelProgress::prefKey), "[3,4,5]");
    // A tap right after judges nothing: no letter was dragged over, and the
    // last word is not judged again.
    rig.events.clear();
    rig.test.Tap(rig.SlotOnScreen(0));
    EXPECT_TRUE(rig.events.empty());
    EXPECT_TRUE(rig.Preview().text.empty());
}

TEST(SwipeTest, EveryLetterCrossedBetweenTwoFramesIsPicked) {
    // However the platform's events fall into frames, the word is the letters
    // the finger went over.
    const struct {
        const char* name;
        int lettersPerFrame;
        // A quick finger's first reported move is often already past the
        // letter it pressed.
        bool firstMoveOnTheFirstLetter;
    } cases[] = {
        {"the whole swipe in one frame", 100, true},
        {"two letters a frame", 2, true},
        {"in one frame, leaving the first letter with the first move", 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::SceneRig rig;
        rig.Open(kEight);
        const std::vector<int> slots = rig.SlotsSpelling(U"\u0627\u0628\u0631");
        engine::InputSystem& input = rig.test.input();
        // Queued input waits for the next step, so several events can share one frame. In the case
        // that skips the first move, the press position must still count as a letter once the
        // finger moves.
        input.QueuePointerDown(rig.SlotOnScreen(slots[0]));
        int queued = 0;
        for (const int slot : slots) {
            // On the letter, then halfway to the next one, away from every letter.
            if (queued > 0 || c.firstMoveOnTheFirstLetter)
                input.QueuePointerMove(rig.SlotOnScreen(slot));
            input.QueuePointerMove(rig.WheelCentreOnScreen());
            // With 100 letters a frame this never steps, and the whole swipe is handled by the
            // step after the loop. With 2, the first two letters get a frame and the third shares
            // the last one with the release.
            if (++queued % c.lettersPerFrame == 0)
                rig.test.Step();
        }
        input.QueuePointerUp(rig.WheelCentreOnScreen());
        rig.test.Step();
        EXPECT_EQ(rig.events, std::vector<std::string>{"OnRightGuess"});
        // Three sounds for three letters: none was lost and none was picked twice.
        EXPECT_EQ(Count(rig.Sounds(), "Bubble"), 3);
        EXPECT_TRUE(rig.Grid().LineWords()[1]->IsShown());
    }
}

TEST(SwipeTest, AQuickSecondSwipeIsNotClearedByTheFirstOnesFadeOut) {
    testing::SceneRig rig;
    rig.Open(kEight);
    rig.SwipeSlots(rig.SlotsSpelling(U"\u062C\u0686"));  // wrong: its fade-out waits 0.3 s
    ASSERT_EQ(rig.events, std::vector<std::string>{"OnWrongGuess"});
    const std::vector<int> second = rig.SlotsSpelling(U"\u0627\u0628");
    rig.test.PointerDown(rig.SlotOnScreen(second[0]));
    rig.test.PointerMove(rig.SlotOnScreen(second[0]));
    rig.test.PointerMove(rig.SlotOnScreen(second[1]));
    // 0.8 s is well past the 0.3 s wait of the first swipe, so a fade-out still pending would have
    // cleared the preview by now.
    rig.test.Advance(0.8);  // holding past the old fade-out
    EXPECT_EQ(rig.Preview().text, U"\u0627\u0628");
    EXPECT_FLOAT_EQ(rig.Preview().canvasGroup->Alpha(), 1);
    rig.test.PointerUp(rig.SlotOnScreen(second[1]));
    // The held word must also still be judged on release, as a guess of its own.
    EXPECT_EQ(rig.events, (std::vector<std::string>{"OnWrongGuess", "OnRightGuess"}));
}

TEST(GameplaySceneTest, AModeWithoutItsLoaderLeavesForTheMap) {
    // The offline scene entered in the online mode (the mode's default).
    testing::SceneRig rig(100, EGameModes::Online);
    rig.OpenWithItsLoader();
    // Through the scene manager's fade.
    EXPECT_TRUE(rig.test.RunUntil([&] { return rig.runtime.ActiveScene()->Name() == "Map"; }));
    EXPECT_TRUE(
        rig.test.log().ContainsAt(engine::LogLevel::Error, "no level loader for the online"));
}

}  // namespace
}  // namespace game
