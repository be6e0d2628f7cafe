/*
 * Checks when the Sudoku intro opens, walks the tutorial through all its steps and renders
 * pictures of the scene. The walk starts at the intro's button, compares each step's text and
 * spotlight with the object it explains, and taps to move on. At the end the tutorial must be
 * recorded as played, which keeps the intro closed on the next visit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "game/front_end/TutManager.h"
#include "game/persistence/CPrefsManager.h"
#include "game/sudoku/SudokuButtons.h"
#include "tests/game/sudoku/SudokuRig.h"

namespace game {
namespace {

using testing::SudokuRig;

std::filesystem::path ScreenshotFile(const char* name) {
    const std::filesystem::path folder = std::filesystem::path(QUOREL_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// Only having played this tutorial keeps the intro closed. The skipped mark alone does not, as the
// second case shows.
TEST(SudokuTutorialTest, TheIntroOpensUntilTheTutorialWasPlayedSkippedOrNot) {
    const struct Case {
        const char* name;
        bool skipped;
        bool played;
        bool opens;
    } cases[] = {
        {"new player", false, false, true},
        {"every tutorial skipped", true, false, true},
        {"played before", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SudokuRig s;
        ASSERT_TRUE(s.game.Ready());
        if (c.skipped)
            TutChecker::SetAsSkipped();
        s.Start(1, 1, c.played);
        s.test.Advance(0.5);
        EXPECT_EQ(s.game.Find<PopupSudokuTutorial>()->IsOpened, c.opens);
    }
}

TEST(SudokuTutorialTest, ClosingTheIntroPlaysTheTutorialStepByStep) {
    SudokuRig s;
    s.Start(1, 1, false);
    s.test.Advance(0.5);
    auto* intro = s.game.Find<PopupSudokuTutorial>();
    engine::GameObject* start = intro->GetGameObject().Find("Hull/Start");
    ASSERT_NE(start, nullptr);
    s.test.Tap(start->GetTransform().Position());
    TutManager& tutorial = s.game.Resolve<TutManager>();
    ASSERT_TRUE(s.test.RunUntil([&] { return tutorial.IsPlaying; }));
    s.test.Advance(2.5);
    ASSERT_TRUE(s.test.RenderToPng(ScreenshotFile("sudoku-tutorial.png")));
    EXPECT_EQ(tutorial.CurrentSteps()->_currentType, ETutTypes::Tutorial_Sudoku);
    // Read while the tutorial is playing and kept, so the loop does not depend on the step list's
    // size after the last tap.
    const std::size_t steps = tutorial.CurrentSteps()->steps.size();
    // Each step lights its object: the board, a cell, the pad, the lamps, the hint.
    engine::Scene& scene = *s.game.runtime.ActiveScene();
    const char* targets[] = {"Canvas/Board", "Canvas/Cell40", "Canvas/Pad", "Canvas/Lamps",
                             "WorldCanvas/Hint"};
    ASSERT_EQ(steps, std::size(targets));
    // A tap anywhere moves on; the board below takes none of them.
    for (std::size_t i = 0; i < steps; ++i) {
        SCOPED_TRACE(targets[i]);
        EXPECT_EQ(tutorial.Description->GetText(), tutorial.CurrentSteps()->steps[i].msg);
        const engine::Vec2 spot = engine::CanvasPointOf(*tutorial.Circle);
        const engine::GameObject& target = *scene.Find(targets[i]);
        // The spotlight must sit in the middle of the box around all graphics of the target, not
        // at the mean of their centres: parts from 0 to 10 and from 30 to 50 give 25, not 22.5.
        std::vector<engine::Rect> shown;
        for (const auto* graphic : target.GetComponentsInChildren<engine::Graphic>())
            shown.push_back(engine::CanvasBounds(graphic->GetTransform(),
                                                 *engine::ViewOf(graphic->GetGameObject())));
        ASSERT_FALSE(shown.empty());
        float left = shown[0].x, right = left + shown[0].width;
        float bottom = shown[0].y, top = bottom + shown[0].height;
        for (const engine::Rect& r : shown) {
            left = std::min(left, r.x);
            right = std::max(right, r.x + r.width);
            bottom = std::min(bottom, r.y);
            top = std::max(top, r.y + r.height);
        }
        EXPECT_NEAR(spot.x, (left + right) / 2, 1.0f);
        EXPECT_NEAR(spot.y, (bottom + top) / 2, 1.0f);
        ASSERT_TRUE(s.test.RenderToPng(
            ScreenshotFile(("sudoku-tutorial-step-" + std::to_string(i + 1) + ".png").c_str())));
        // The corner is enough, since a tap on any spot moves on. The pause after it lets the next
        // step settle before its circle is measured.
        s.test.Tap({0, 0});
        s.test.Advance(1.1);
    }
    // None of the taps may have reached the board and selected a cell.
    EXPECT_EQ(SelectedCellManager::Ins()->SelectedIndex(), std::nullopt);
    s.test.Advance(1.0);
    EXPECT_FALSE(tutorial.IsPlaying);
    EXPECT_TRUE(TutChecker::HasPlayed(ETutTypes::Tutorial_Sudoku));

    s.Reload();
    s.test.Advance(0.5);
    EXPECT_FALSE(s.game.Find<PopupSudokuTutorial>()->IsOpened);
}

TEST(SudokuScreenshotTest, ALevelInPlay) {
    SudokuRig s;
    s.Start(2, 2);
    const std::vector<int> empty = s.EmptyCells();
    for (int i = 0; i < 6; ++i)
        s.Guess(empty[i], s.Model().Answer(empty[i]));
    s.test.Advance(1.2);
    s.Guess(empty[6], s.WrongDigitFor(empty[6]));
    // Short enough that the wrong digit is still on the board in the picture; it is taken away
    // about a second after the guess. The level needs at least seven empty cells for this.
    s.test.Advance(0.3);
    ASSERT_TRUE(s.test.RenderToPng(ScreenshotFile("sudoku.png")));
}

}  // namespace
}  // namespace game
