#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Camera2D.h"
#include "engine/ui/Text.h"
#include "game/core/Progression.h"
#include "game/core/UserMessages.h"
#include "game/front_end/PopupMessage.h"
#include "game/meta/CameraVerticalMove.h"
#include "game/meta/LevelController.h"
#include "game/meta/TileController.h"
#include "game/meta/TileManager.h"
#include "game/meta/TreeController.h"
#include "game/persistence/ProgressionManager.h"
#include "game/persistence/SelectedOfflineLevel.h"
#include "tests/game/meta/GameRig.h"

namespace game {
namespace {

using testing::GameRig;

// A tile as the map shows it: its height and the levels it holds (0 when the
// tile was placed but not set up).
struct TileSeen {
    float height;
    int firstLevel;
    bool operator==(const TileSeen&) const = default;
};

void PrintTo(const TileSeen& tile, std::ostream* os) {
    *os << "{" << tile.height << ", " << tile.firstLevel << "}";
}

struct MapRig {
    GameRig game;

    void Open(EOfflineGameMode mode, int wordLevel, int sudokuLevel) {
        ASSERT_TRUE(game.Ready());
        ProgressionManager::Set(Progression::PLAYING_OFFLINE, wordLevel);
        ProgressionManager::Set(Progression::OFFLINE_SUDOKU_LEVEL, sudokuLevel);
        OfflineGameMode::Ins().GameMode = mode;
        game.Load("Map");
    }
    std::vector<TileSeen> Tiles() const {
        std::vector<TileSeen> tiles;
        for (const auto& tile : TileManager::Ins()->TileControllers()) {
            tiles.push_back(
                {tile->GetTransform().Position().y, tile->levelControllers[0]->Index()});
        }
        return tiles;
    }
    CameraVerticalMove& Camera() const { return *game.Find<CameraVerticalMove>(); }
    LevelController* Level(int index) const {
        for (LevelController* level : game.runtime.FindObjectsOfType<LevelController>(true)) {
            if (level->Index() == index)
                return level;
        }
        return nullptr;
    }
    // The level's button on the screen, seen through the map's camera.
    engine::Vec2 ScreenPointOf(int index) const {
        const auto* camera = engine::Camera2D::Main(game.runtime);
        return camera->WorldToScreen(Level(index)->GetTransform().Position());
    }
    std::string MessageShown() const {
        const PopupMessage* popup = game.Find<PopupMessage>();
        return popup != nullptr && popup->IsOpened ? popup->messageText->GetText() : "";
    }
};

TEST(MapTest, StartMakesTheCounterTileThenTwoAboveAndThreeBelow) {
    const struct Case {
        int counter;
        std::vector<TileSeen> tiles;  // from the lowest
        float topClamp;
        float bottomClamp;
    } cases[] = {
        // A new player: nothing lies below levels 1 to 10, and the camera cannot move.
        {1, {{-30, 0}, {-20, 0}, {-10, 0}, {0, 1}, {10, 11}, {20, 21}}, 0, 0},
        // Level 10 is current in the tile below the first one, which holds 11 to
        // 20; the camera starts on level 10, near the top of its tile.
        {10, {{-30, 0}, {-20, 0}, {-10, 1}, {0, 11}, {10, 21}, {20, 31}}, 0, -10},
        {25, {{-30, 0}, {-20, 1}, {-10, 11}, {0, 21}, {10, 31}, {20, 41}}, 0, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        MapRig map;
        map.Open(EOfflineGameMode::WordGame, c.counter, 1);
        EXPECT_EQ(map.Tiles(), c.tiles);
        EXPECT_FLOAT_EQ(map.Camera().TopClamp(), c.topClamp);
        EXPECT_FLOAT_EQ(map.Camera().BottomClamp(), c.bottomClamp);
    }
}

TEST(MapTest, MarksFollowTheChosenGamesCounterAlone) {
    const struct Case {
        EOfflineGameMode mode;
        int wordLevel;
        int sudokuLevel;
        int current;
    } cases[] = {
        {EOfflineGameMode::WordGame, 25, 3, 25},
        {EOfflineGameMode::Sudoku, 25, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        MapRig map;
        map.Open(c.mode, c.wordLevel, c.sudokuLevel);
        for (int index : {c.current - 1, c.current, c.current + 1}) {
            LevelController* level = map.Level(index);
            ASSERT_NE(level, nullptr) << index;
            const ELevelMark mark = index < c.current    ? ELevelMark::Passed
                                    : index == c.current ? ELevelMark::Current
                                                         : ELevelMark::Locked;
            EXPECT_EQ(level->Mark(), mark) << index;
            EXPECT_EQ(level->_rtlTextMesh->GetGameObject().ActiveSelf(),
                      mark == ELevelMark::Current);
            EXPECT_EQ(level->lockIcon->ActiveSelf(), mark == ELevelMark::Locked);
        }
        EXPECT_EQ(map.Level(c.current)->_rtlTextMesh->GetText(), std::to_string(c.current));
    }
}

TEST(MapTest, TappingPassedAndLockedLevelsOnlyTellsWhy) {
    const struct Case {
        int level;
        std::string message;
    } cases[] = {
        {24, "این مرحله را قبلا رد کرده اید!"},
        {26, std::string(UserMessages::LOCKED_LEVEL)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        MapRig map;
        map.Open(EOfflineGameMode::WordGame, 25, 1);
        SelectedOfflineLevel::Id() = 0;
        map.game.test.Tap(map.ScreenPointOf(c.level));
        map.game.test.Advance(0.5);
        EXPECT_EQ(map.MessageShown(), c.message);
        EXPECT_EQ(map.game.ActiveScene(), "Map");
        EXPECT_EQ(SelectedOfflineLevel::Id(), 0);
    }
}

TEST(MapTest, TappingTheCurrentLevelStartsTheChosenGame) {
    const struct Case {
        EOfflineGameMode mode;
        const char* scene;
    } cases[] = {
        {EOfflineGameMode::Sudoku, "OfflineSudokuGameplay"},
        {EOfflineGameMode::WordGame, "OfflineGameplay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        MapRig map;
        map.Open(c.mode, 7, 7);
        GameMode::Ins().Mode = EGameModes::Online;
        map.game.test.Tap(map.ScreenPointOf(7));
        EXPECT_EQ(SelectedOfflineLevel::Id(), 7);
        EXPECT_EQ(GameMode::Ins().Mode, EGameModes::Offline);
        ASSERT_TRUE(map.game.test.RunUntil([&] { return map.game.ActiveScene() == c.scene; }));
    }
}

TEST(MapTest, DraggingStopsAtTheClampsAndTheBottomEdgeGrowsTheMap) {
    MapRig map;
    map.Open(EOfflineGameMode::WordGame, 25, 1);
    const auto cameraHeight = [&] { return map.Camera().GetTransform().Position().y; };
    // The camera starts on the current level, in the middle of the screen, so
    // the drags start beside it (a press on a level acts at once).
    ASSERT_FLOAT_EQ(cameraHeight(), map.Level(25)->GetTransform().Position().y);
    // Pulling the map down would show what lies above the current tile.
    map.game.test.Drag({-400, 0}, {-400, -900}, 10);
    EXPECT_FLOAT_EQ(cameraHeight(), 0);
    const std::size_t tiles = map.Tiles().size();
    // A full screen up shows the tile below.
    map.game.test.Drag({-400, -900}, {-400, 900}, 20);
    EXPECT_NEAR(cameraHeight(), -9.375f, 1e-3);
    map.game.test.Drag({-400, -900}, {-400, 900}, 20);
    map.game.test.Drag({-400, -900}, {-400, 900}, 20);
    EXPECT_FLOAT_EQ(cameraHeight(), map.Camera().BottomClamp());
    map.game.test.StepFrames(2);
    // Reaching the bottom edges of 11-20 and 1-10 added a tile below each time.
    EXPECT_EQ(map.Tiles().size(), tiles + 2);
}

TEST(MapTest, TheCameraStartsWithTheCurrentLevelClearOfTheBar) {
    // The bar with the coins and the title covers the top of the screen.
    for (const int counter : {1, 9, 10, 19, 119, 120, 125, 1326}) {
        SCOPED_TRACE(counter);
        MapRig map;
        map.Open(EOfflineGameMode::WordGame, counter, 1);
        const LevelController* level = map.Level(counter);
        ASSERT_NE(level, nullptr);
        const float y = map.ScreenPointOf(counter).y;
        EXPECT_LT(y, 700) << "under the bar";
        EXPECT_GT(y, -880) << "off the bottom";
    }
}

TEST(MapTest, AFlingPastTheEdgeTriggersStillGrowsTheMapAndFarTilesGoOff) {
    MapRig map;
    map.Open(EOfflineGameMode::WordGame, 1000, 1);
    const auto cameraHeight = [&] { return map.Camera().GetTransform().Position().y; };
    // Each drag a whole screen within one frame: the camera's edge jumps a
    // tile at a time, far past the thin triggers.
    for (int i = 0; i < 30; ++i) {
        map.game.test.Drag({0, -900}, {0, 900}, 1);
        map.game.test.StepFrames(2);
        // What the camera shows is covered by tiles.
        bool covered = false;
        for (const auto& tile : TileManager::Ins()->TileControllers()) {
            const float centre = tile->GetTransform().Position().y;
            covered = covered || std::abs(centre - cameraHeight()) <= TileManager::kTileHeight / 2;
        }
        ASSERT_TRUE(covered) << "blank map at " << cameraHeight();
    }
    EXPECT_LT(cameraHeight(), -250);
    int on = 0;
    for (const auto& tile : TileManager::Ins()->TileControllers()) {
        const bool near = std::abs(tile->GetTransform().Position().y - cameraHeight()) <=
                          TileManager::kShownDistance;
        EXPECT_EQ(tile->GetGameObject().ActiveSelf(), near);
        on += near ? 1 : 0;
    }
    EXPECT_LE(on, 4);
    EXPECT_GT(TileManager::Ins()->TileControllers().size(), 30u);
}

TEST(MapTest, ACalmScrollKeepsTilesMadeAheadOfTheCamera) {
    MapRig map;
    map.Open(EOfflineGameMode::WordGame, 1000, 1);
    const auto cameraHeight = [&] { return map.Camera().GetTransform().Position().y; };
    for (int i = 0; i < 8; ++i) {
        // A screen over 10 frames: the edge still moves farther in a frame
        // than a trigger is thick.
        map.game.test.Drag({0, -900}, {0, 900}, 10);
        map.game.test.StepFrames(2);
        const float lowest =
            TileManager::Ins()->TileControllers().front()->GetTransform().Position().y;
        // More than the tile just under the screen: a tile made as it comes
        // into view is drawn before its picture is ready.
        EXPECT_LE(lowest, cameraHeight() - 2 * TileManager::kTileHeight)
            << "camera at " << cameraHeight();
    }
    EXPECT_LT(cameraHeight(), -50);
}

TEST(TreeControllerTest, TreesTakeTheTenSpritesInTurnAcrossVisits) {
    testing::CoreTestRuntime run;
    std::vector<std::string> keys;
    for (int i = 0; i < 12; ++i)
        keys.push_back(TreeController::NextKey());
    const int first = std::stoi(keys[0].substr(4));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(keys[i], "Tree" + std::to_string((first - 1 + i) % 10 + 1)) << i;
}

}  // namespace
}  // namespace game
