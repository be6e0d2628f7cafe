/*
 * Checks that the offline game and arena picked in the menu last for one run of the application,
 * and that the menu's buttons act on that pick. The choices live in single shared objects reached
 * through Ins(), so a test builds its runtime before it reads or sets them. Two tests need only
 * the core runtime; the button tests install the front end, build the button in code and click or
 * act on it directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/core/GameMode.h"
#include "game/core/OfflineGameMode.h"
#include "game/core/SelectedArenaIndex.h"
#include "game/front_end/PopupKit.h"
#include "game/meta/MenuChoiceButtons.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game {
namespace {

// Each runtime is a fresh run of the application.
struct MenuChoices : ::testing::Test {};

TEST_F(MenuChoices, BeforeAnyChoiceSudokuIsChosenAndNoArenaIsOpen) {
    testing::CoreTestRuntime run;
    EXPECT_EQ(OfflineGameMode::Ins().GameMode, EOfflineGameMode::Sudoku);
    EXPECT_EQ(OfflineGameMode::Ins().GetProgressionKey(), "OfflineSudokuLevel");
    EXPECT_EQ(OfflineGameMode::Ins().GetSceneName(), "OfflineSudokuGameplay");
    EXPECT_EQ(SelectedArenaIndex::Ins().Index, 0);
}

TEST_F(MenuChoices, TheLastChoiceOfTheRunHoldsUntilARestart) {
    {
        // This runtime lives only inside the braces: it has to end before the next one is built,
        // or there would be no restart to observe.
        testing::CoreTestRuntime run;
        OfflineGameMode::Ins().GameMode = EOfflineGameMode::WordGame;
        EXPECT_EQ(OfflineGameMode::Ins().GetProgressionKey(), "PlayingOffline");
        EXPECT_EQ(OfflineGameMode::Ins().GetSceneName(), "OfflineGameplay");
        OfflineGameMode::Ins().GameMode = EOfflineGameMode::Sudoku;
        EXPECT_EQ(OfflineGameMode::Ins().GetProgressionKey(), "OfflineSudokuLevel");
        SelectedArenaIndex::Ins().Index = 3;
        EXPECT_EQ(SelectedArenaIndex::Ins().Index, 3);
        // Leaves the run on WordGame and arena 3, both different from the defaults, so the checks
        // after the restart cannot pass on leftover values.
        OfflineGameMode::Ins().GameMode = EOfflineGameMode::WordGame;
    }
    testing::CoreTestRuntime restarted;
    EXPECT_EQ(OfflineGameMode::Ins().GameMode, EOfflineGameMode::Sudoku);
    EXPECT_EQ(SelectedArenaIndex::Ins().Index, 0);
}

TEST_F(MenuChoices, AModeOutsideTheEnumerationIsNotSupported) {
    testing::CoreTestRuntime run;
    // The assignment itself is expected to go through; only the two lookups that must map the mode
    // to a text throw.
    OfflineGameMode::Ins().GameMode = static_cast<EOfflineGameMode>(2);
    EXPECT_THROW(OfflineGameMode::Ins().GetProgressionKey(), std::logic_error);
    EXPECT_THROW(OfflineGameMode::Ins().GetSceneName(), std::logic_error);
}

TEST_F(MenuChoices, ChoosingAGameSetsBothModesAndGoesToTheMapThroughTheFader) {
    for (const EOfflineGameMode mode : {EOfflineGameMode::WordGame, EOfflineGameMode::Sudoku}) {
        SCOPED_TRACE(static_cast<int>(mode));
        testing::FrontEndTestRuntime f;
        f.Install({}, "MainMenu");
        // Starts from Online so that finding Offline after the click proves the click changed it.
        GameMode::Ins().Mode = EGameModes::Online;
        BtnChooseOfflineGameMode* button = nullptr;
        // The button is made through the container, and the lambda hands its pointer out because
        // Instantiate deals in game objects. Its mode is set afterwards, before the click that
        // reads it.
        f.Container().Instantiate(
            [&](engine::GameObject& parent) -> engine::GameObject& {
                engine::GameObject& object = parent.CreateChild("Choice");
                button = &object.AddComponent<BtnChooseOfflineGameMode>();
                return object;
            },
            f.runtime.CreateObject("Popup"));
        button->mode = mode;
        button->ClickAction();
        EXPECT_EQ(OfflineGameMode::Ins().GameMode, mode);
        EXPECT_EQ(GameMode::Ins().Mode, EGameModes::Offline);
        EXPECT_EQ(f.ActiveScene(), "MainMenu");  // the fader goes first
        EXPECT_TRUE(f.test.RunUntil([&] { return f.ActiveScene() == "Map"; }));
    }
}

TEST_F(MenuChoices, TheMenuObjectOpensTheChoicePopup) {
    testing::FrontEndTestRuntime f;
    f.Install({}, "MainMenu");
    engine::GameObject& popups = f.runtime.CreateObject("Popups");
    auto& popup = PopupKit::MakePopup<PopupChooseSudokuOrWord>(popups, "Choice");
    f.Container().Inject(popups);
    auto& opener = f.runtime.CreateObject("Opener").AddComponent<BtnOpenPopupChooseSudokuOrWord>();
    // The opener is wired by hand to the popup built above, which has already been injected.
    opener.popupChooseSudokuOrWord = &popup;
    opener.Act();
    EXPECT_TRUE(popup.IsOpened);
}

}  // namespace
}  // namespace game
