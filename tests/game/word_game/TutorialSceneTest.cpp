/*
 * Plays the tutorial of the first offline level and checks that each step's circle lies on the
 * object it explains. The expected targets are measured from the scene itself, so the test still
 * holds when the layout moves. They are listed in the order of the steps, and a tap followed by a
 * short wait leads from one step to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/UiGeometry.h"
#include "game/front_end/TutManager.h"
#include "game/word_game/OfflineGameplayScene.h"
#include "tests/game/word_game/OfflineLevelRun.h"

namespace game {
namespace {

using testing::kScreenshots;
using testing::LevelRun;

// The canvas rectangle of an object's own rectangle.
engine::Rect RectOf(const engine::GameObject& object) {
    return engine::CanvasBounds(object.GetTransform(), *engine::ViewOf(object));
}

// Needs at least one rectangle, since the first one is the starting value.
engine::Rect Around(const std::vector<engine::Rect>& rects) {
    engine::Rect all = rects.front();
    for (const engine::Rect& r : rects) {
        // The far edges are taken before x and y move, because they depend on the old origin.
        // Joining x 0, width 10 with x -5, width 5 gives right 10, then x -5 and width 15; moving
        // x first would give right 5.
        const float right = std::max(all.x + all.width, r.x + r.width);
        const float top = std::max(all.y + all.height, r.y + r.height);
        all.x = std::min(all.x, r.x);
        all.y = std::min(all.y, r.y);
        all.width = right - all.x;
        all.height = top - all.y;
    }
    return all;
}

TEST(OfflineTutorialTest, EachStepLightsItsTargetWhereTheSceneShowsIt) {
    LevelRun run;
    OfflineGameplayScene::RegisterTemplates(run.runtime.Services().Get<engine::TemplateRegistry>());
    run.OpenLevel(1);
    TutManager& tutorial = run.Project().Resolve<TutManager>();
    ASSERT_TRUE(run.test.RunUntil([&] { return tutorial.IsPlaying; }));
    run.test.Advance(2.5);

    // The cells of the first answer, wherever the level's rows put them; a
    // letter of the wheel, the hint, the hammer.
    const std::vector<LineWord*> words = run.Grid().LineWords();
    ASSERT_FALSE(words.empty());
    std::vector<engine::Rect> cells;
    for (const Cell* cell : words.front()->GetGameObject().GetComponentsInChildren<Cell>())
        cells.push_back(RectOf(cell->GetGameObject()));
    ASSERT_FALSE(cells.empty());
    engine::Scene& scene = *run.runtime.ActiveScene();
    const engine::Rect targets[] = {
        Around(cells),
        RectOf(*scene.Find("WorldCanvas/Wheel/Center/Letter")),
        RectOf(*scene.Find("WorldCanvas/Hint")),
        RectOf(*scene.Find("WorldCanvas/Hammer")),
    };
    // One target per step, or the loop below would compare a step with the wrong object.
    ASSERT_EQ(tutorial.CurrentSteps()->steps.size(), std::size(targets));
    std::filesystem::create_directories(kScreenshots);
    for (std::size_t i = 0; i < std::size(targets); ++i) {
        SCOPED_TRACE(i + 1);
        const engine::Vec2 spot = engine::CanvasPointOf(*tutorial.Circle);
        EXPECT_TRUE(targets[i].Contains(spot)) << spot.x << ", " << spot.y;
        // In the middle of what it lights, give or take a quarter of it.
        EXPECT_NEAR(spot.x, targets[i].Center().x, 0.25f * targets[i].width);
        // A target 200 units high allows the circle to be up to 50 units off its centre.
        EXPECT_NEAR(spot.y, targets[i].Center().y, 0.25f * targets[i].height);
        EXPECT_TRUE(run.test.RenderToPng(
            kScreenshots / ("offline-tutorial-step-" + std::to_string(i + 1) + ".png")));
        run.test.Tap({0, 0});
        run.test.Advance(1.1);
    }
    // The tap in the last round ended the last step, so only the closing of the tutorial remains
    // to be waited for.
    run.test.Advance(2.0);
    EXPECT_FALSE(tutorial.IsPlaying);
}

}  // namespace
}  // namespace game
