/*
 * Drives the main menu by tapping buttons by their path, pressing the back key and calling a few
 * popups directly, then checks which popup or scene came up and which counters moved. A QuietMenu
 * holds the running game for a test, and nothing is tapped before it reports Ready. Steps inside a
 * test build on each other: an open popup takes the back key before the scene does, so popups are
 * closed before the next step. The online match is represented by an empty scene and two
 * callbacks, which lets the back key be tested on its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/Reachability.h"
#include "game/core/OfflineGameMode.h"
#include "game/core/Progression.h"
#include "game/core/SelectedArenaIndex.h"
#include "game/core/UserMessages.h"
#include "game/economy/AvatarRepository.h"
#include "game/economy/FreeCoinOffer.h"
#include "game/economy/NicknameManager.h"
#include "game/economy/PopupKeyExchange.h"
#include "game/economy/PopupShop.h"
#include "game/front_end/BackBtn.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/ETutTypes.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/PopupConfirm.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/PopupSupport.h"
#include "game/front_end/TutChecker.h"
#include "game/meta/LuckySpinChances.h"
#include "game/meta/MenuChoiceButtons.h"
#include "game/meta/PopupArena.h"
#include "game/meta/PopupLeaderBoard.h"
#include "game/meta/PopupMission.h"
#include "game/meta/PopupVpn.h"
#include "game/online_match/PopupArenaDetail.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/ProgressionManager.h"
#include "tests/game/meta/MenuRig.h"

namespace game {
namespace {

using testing::QuietMenu;

TEST(MainMenuTest, EveryButtonOfTheMenuOpensItsScreen) {
    QuietMenu menu;
    ASSERT_TRUE(menu.Ready());
    // Each button is paired with a function rather than a popup, because the popups have different
    // types and are looked up only after the tap.
    const struct {
        const char* button;
        std::function<BasePopup&()> opens;
    } buttons[] = {
        {"WorldCanvas/OfflinePlay",
         [&]() -> BasePopup& { return menu.Popup<PopupChooseSudokuOrWord>(); }},
        {"WorldCanvas/Quests", [&]() -> BasePopup& { return menu.Popup<PopupMission>(); }},
        {"WorldCanvas/FreeCoin", [&]() -> BasePopup& { return menu.Popup<PopupFreeCoin>(); }},
        {"Canvas/Settings", [&]() -> BasePopup& { return menu.Popup<PopupSetting>(); }},
        {"Canvas/Gem", [&]() -> BasePopup& { return menu.Popup<PopupKeyExchange>(); }},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        menu.Tap(b.button);
        BasePopup& popup = b.opens();
        EXPECT_TRUE(menu.Opens(popup));
        // The next button is on the menu underneath, so every round has to leave the menu
        // uncovered.
        menu.Close(popup);
    }
    // Online play: the arena list, and from it an arena's detail.
    menu.Resolve<ArenaRepository>().Activate(1);
    // Arena 1 was activated on the line above because its Enter button is tapped next, and the
    // same index is expected in SelectedArenaIndex afterwards.
    menu.Tap("WorldCanvas/OnlinePlay");
    ASSERT_TRUE(menu.Opens(menu.Popup<PopupArena>()));
    menu.test.Advance(0.6);
    menu.Tap("PopupCanvas/PopupArena/Hull/Arena1/Enter");
    EXPECT_TRUE(menu.Opens(menu.Popup<PopupArenaDetail>()));
    EXPECT_EQ(SelectedArenaIndex::Ins().Index, 1);
    // Closing the detail goes back to the list.
    menu.Close(menu.Popup<PopupArenaDetail>());
    // No tap comes between closing the detail and this check, so the list must reopen by itself.
    EXPECT_TRUE(menu.Opens(menu.Popup<PopupArena>()));
    menu.test.Advance(0.6);
    menu.Close(menu.Popup<PopupArena>());

    // Online play, the shop and the leaderboards need the network, and say so.
    menu.test.reachability().Set(engine::NetworkReachability::NotReachable);
    // All three buttons answer with this one popup. It is closed in each round, otherwise a
    // message left from the button before would satisfy the check for the next one.
    auto& message = menu.Resolve<PopupMessage>();
    for (const char* online :
         {"WorldCanvas/OnlinePlay", "WorldCanvas/Shop", "WorldCanvas/Leaderboard"}) {
        SCOPED_TRACE(online);
        menu.Tap(online);
        EXPECT_TRUE(menu.Opens(message));
        menu.Close(message);
    }
    EXPECT_FALSE(menu.Popup<PopupArena>().IsOpened);
    EXPECT_FALSE(menu.Popup<PopupShop>().IsOpened);
    EXPECT_FALSE(menu.Popup<PopupLeaderBoard>().IsOpened);
    // With the network back the same shop button opens the shop, which shows that the refusal
    // above came from the connection and not from the button.
    menu.test.reachability().Set(engine::NetworkReachability::ViaLocalArea);
    menu.Tap("WorldCanvas/Shop");
    EXPECT_TRUE(menu.Opens(menu.Popup<PopupShop>()));
    menu.Close(menu.Popup<PopupShop>());

    // Comes last because it leaves the menu scene that all the other taps need.
    menu.Tap("Canvas/Avatar");
    EXPECT_TRUE(menu.Reaches("Profile"));
}

TEST(MainMenuTest, TheChoiceOfOfflineGameLeadsToTheMapOfThatGameAndBack) {
    const struct {
        const char* choice;
        EOfflineGameMode game;
    } choices[] = {{"WordGame", EOfflineGameMode::WordGame}, {"Sudoku", EOfflineGameMode::Sudoku}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.choice);
        // A new menu for each game, so the mode and scene of the first round do not carry over
        // into the second.
        QuietMenu menu;
        ASSERT_TRUE(menu.Ready());
        menu.Tap("WorldCanvas/OfflinePlay");
        ASSERT_TRUE(menu.Opens(menu.Popup<PopupChooseSudokuOrWord>()));
        menu.Tap(std::string("PopupCanvas/PopupChooseSudokuOrWord/Hull/") + c.choice);
        ASSERT_TRUE(menu.Reaches("Map"));
        EXPECT_EQ(OfflineGameMode::Ins().GameMode, c.game);
        menu.test.PressBack();
        EXPECT_TRUE(menu.Reaches("MainMenu"));
    }
}

// What the back key does, scene by scene and with a popup open.
TEST(MainMenuTest, TheBackKeyClosesTheNewestPopupFirstThenGoesBackAndAsksBeforeQuitting) {
    QuietMenu menu;
    ASSERT_TRUE(menu.Ready());
    // Both popups are opened from code, since the order is what matters here: mission first,
    // settings on top. Two presses must then close settings and mission in turn, and neither may
    // reach the menu's quit question.
    auto& mission = menu.Popup<PopupMission>();
    auto& settings = menu.Popup<PopupSetting>();
    mission.Open();
    ASSERT_TRUE(menu.Opens(mission));
    settings.Open();
    ASSERT_TRUE(menu.Opens(settings));
    menu.test.PressBack();
    menu.test.Advance(0.6);
    EXPECT_FALSE(settings.IsOpened) << "the newest popup closes first";
    EXPECT_TRUE(mission.IsOpened);
    menu.test.PressBack();
    menu.test.Advance(0.6);
    EXPECT_FALSE(mission.IsOpened);
    EXPECT_EQ(menu.ActiveScene(), "MainMenu");

    // While a tutorial plays the key does nothing.
    auto& confirm = menu.Resolve<PopupConfirm>();
    TutManager& tutorial = menu.Resolve<TutManager>();
    tutorial.Play(ETutTypes::Tutorial_MainMenu).Forget();
    // Play is started without waiting for it, so the key is pressed only once IsPlaying is set. An
    // earlier press could be handled as if no tutorial were there.
    ASSERT_TRUE(menu.test.RunUntil([&tutorial] { return tutorial.IsPlaying; }));
    menu.test.PressBack();
    menu.test.Advance(0.6);
    EXPECT_FALSE(confirm.IsOpened);
    // The tutorial has to end here, or the presses below would be swallowed as well.
    menu.FinishTutorial();

    // On the main menu: the quit question; back again answers no.
    menu.test.PressBack();
    ASSERT_TRUE(menu.Opens(confirm));
    EXPECT_EQ(confirm.Message(), UserMessages::U_SURE_TO_LEAVE_GAME);
    // This second press goes to the open question and counts as a no: the popup closes and no quit
    // is requested.
    menu.test.PressBack();
    menu.test.Advance(0.6);
    EXPECT_FALSE(confirm.IsOpened);
    EXPECT_FALSE(menu.runtime.IsQuitRequested());

    // Profile, the map and Sudoku's map go back to the menu.
    for (const char* scene : {"Profile", "Map"}) {
        SCOPED_TRACE(scene);
        // Each round ends on the main menu, so the next scene is again loaded from there.
        menu.Resolve<CSceneManager>().LoadScene(scene, false);
        ASSERT_TRUE(menu.Reaches(scene));
        menu.test.PressBack();
        EXPECT_TRUE(menu.Reaches("MainMenu"));
    }
}

TEST(MainMenuTest, TheBackKeyInAnOnlineMatchAsksThenCountsALossLeavesAndReopensTheArena) {
    QuietMenu menu;
    ASSERT_TRUE(menu.Ready());
    // An empty scene under the online scene's name is enough, because the back key's behaviour
    // depends on the active scene and the two callbacks set below.
    menu.runtime.RegisterScene(BackBtn::kOnlineScene, [](engine::Scene&) {});
    BackBtn& back = menu.Resolve<BackBtn>();
    bool over = false;
    int reopened = 0;
    // The first callback tells whether the match has ended, the second reopens the arena. Both
    // capture locals by reference, so the test can end the match later by setting over and can
    // count the reopenings.
    back.onlineMatch = {[&over] { return over; }, [&reopened] { ++reopened; }};
    SelectedArenaIndex::Ins().Index = 2;
    auto& arenas = menu.Resolve<ArenaRepository>();
    // The starting values are kept and the checks below compare against them, so only the change
    // matters. Arena 2 is selected above and is therefore the one that must take the loss.
    const int losses = arenas.GetProgression(2)->LoseRate;
    const int online = ProgressionManager::Get(Progression::PLAYING_ONLINE);
    auto& confirm = menu.Resolve<PopupConfirm>();

    menu.Load(BackBtn::kOnlineScene);
    menu.test.PressBack();
    ASSERT_TRUE(menu.Opens(confirm));
    EXPECT_EQ(confirm.Message(), UserMessages::ARE_U_SURE_TO_LEAVE_ONLINE_GAME);
    confirm.Answer(false);
    menu.test.Advance(1);
    EXPECT_EQ(menu.ActiveScene(), BackBtn::kOnlineScene) << "declining keeps the match";

    menu.test.PressBack();
    ASSERT_TRUE(menu.Opens(confirm));
    confirm.Answer(true);
    ASSERT_TRUE(menu.Reaches("MainMenu"));
    // Exactly one more, although the question was asked twice: this also proves that the declined
    // attempt counted nothing.
    EXPECT_EQ(arenas.GetProgression(2)->LoseRate, losses + 1);
    EXPECT_EQ(ProgressionManager::Get(Progression::PLAYING_ONLINE), online + 1);
    // Compared with a plain 1, so this relies on the daily counter starting at zero in a new run.
    EXPECT_EQ(ProgressionManager::Get(Progression::DAILY_PLAYING_ONLINE), 1);
    EXPECT_EQ(reopened, 1);

    // A match that has ended is left without another loss.
    over = true;
    menu.Load(BackBtn::kOnlineScene);
    menu.test.PressBack();
    ASSERT_TRUE(menu.Reaches("MainMenu"));
    // With the match over there is no question to answer: a single press leads to the menu, and
    // the loss count stays at the one added before.
    EXPECT_FALSE(confirm.IsOpened);
    EXPECT_EQ(arenas.GetProgression(2)->LoseRate, losses + 1);
    EXPECT_EQ(reopened, 2) << "the arena reopens all the same";
}

}  // namespace
}  // namespace game
