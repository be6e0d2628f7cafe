#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/Camera2D.h"
#include "game/core/Progression.h"
#include "game/meta/LevelController.h"
#include "game/persistence/ProgressionManager.h"
#include "tests/game/meta/GameRig.h"

namespace game {
namespace {

// Where the screenshots of the game's scenes go, for a person to look at.
std::filesystem::path ScreenshotFile(const char* name) {
    const std::filesystem::path folder = std::filesystem::path(QUOREL_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return folder / name;
}

TEST(MapScreenshotTest, TheWordGameMapAtSeveralCounters) {
    // 120 puts the current level near the top of its tile, 1326 has numbers of four digits.
    const struct {
        int counter;
        const char* file;
    } cases[] = {{25, "map.png"}, {120, "map-120.png"}, {1326, "map-1326.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        testing::GameRig game;
        ASSERT_TRUE(game.Ready());
        ProgressionManager::Set(Progression::PLAYING_OFFLINE, c.counter);
        OfflineGameMode::Ins().GameMode = EOfflineGameMode::WordGame;
        game.Load("Map");
        game.test.Advance(0.5);
        ASSERT_TRUE(game.test.RenderToPng(ScreenshotFile(c.file)));
    }
}

}  // namespace
}  // namespace game
