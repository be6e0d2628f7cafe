/*
 * Drives the start of the game through a MenuRig: the load screen that either offers sign-up or
 * sends the player on, then the chain of popups in the main menu. The scene tests load a scene,
 * let simulated time pass and look at which popup is open or which scene is active. Saved data
 * passes from one run to the next through a folder that the first rig fills and the second is
 * built from. Two tests need no scene and ask the marker and nickname checks directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/AvatarRepository.h"
#include "game/economy/NicknameManager.h"
#include "game/economy/PopupChooseGender.h"
#include "game/front_end/PopupInput.h"
#include "game/front_end/TutChecker.h"
#include "game/meta/InitialInstallActions.h"
#include "game/meta/LocalDataMarkers.h"
#include "game/meta/LuckySpinChances.h"
#include "game/meta/PopupLuckySpin.h"
#include "game/meta/PopupSignUpIn.h"
#include "game/meta/PopupVpn.h"
#include "game/persistence/CPrefsManager.h"
#include "game/persistence/EPrefsType.h"
#include "tests/game/meta/MenuRig.h"

namespace game {
namespace {

using testing::MenuRig;

// Only builds the path and creates nothing. The process id keeps test processes that run side by
// side out of each other's folder.
std::filesystem::path KeptPhone(const char* name) {
    return std::filesystem::temp_directory_path() /
           (std::string("quorel-") + name + "-" + std::to_string(::getpid()));
}

TEST(StartUpTest, AFreshPhoneChoosesANewGameAndASecondRunGoesStraightToTheMainMenu) {
    const std::filesystem::path kept = KeptPhone("fresh");
    {
        // The inner scope ends this rig before the second is built, so the two runs never overlap
        // and share only what the folder holds.
        MenuRig game;
        ASSERT_TRUE(game.Ready());
        // The wallet has stored "zub" by now; the decision was taken before.
        ASSERT_TRUE(game.test.prefs().HasKey("zub"));
        game.Load("LoadScreen");
        PopupSignUpIn& signUp = *game.Find<PopupSignUpIn>();
        ASSERT_TRUE(game.Opens(signUp));
        game.test.Advance(3);
        EXPECT_EQ(game.ActiveScene(), "LoadScreen") << "a new player is not sent on";
        game.Tap("PopupCanvas/PopupSignUpIn/Hull/NewGame");
        EXPECT_TRUE(game.Reaches("MainMenu"));
        game.Keep(kept);
    }
    {
        MenuRig game(kept);
        ASSERT_TRUE(game.Ready());
        game.Load("LoadScreen");
        // One second is inside the two-second wait, so the closed popup is checked while the load
        // screen is still the active scene.
        game.test.Advance(1);
        EXPECT_FALSE(game.Find<PopupSignUpIn>()->IsOpened);
        EXPECT_EQ(game.ActiveScene(), "LoadScreen") << "the redirect waits two seconds";
        EXPECT_TRUE(game.Reaches("MainMenu", 200));
    }
    std::filesystem::remove_all(kept);
}

TEST(StartUpTest, AnyOfTheFourPrefsKeysMarksAReturningPlayer) {
    for (const std::string_view key : LocalDataMarkers::kPrefsKeys) {
        SCOPED_TRACE(std::string(key));
        // A new runtime for each key, so the key under test is the only one of them that is set
        // when the marker is read.
        engine::testing::TestRuntime test;
        EXPECT_FALSE(LocalDataMarkers(test.prefs()).HadPrefsMarker());
        test.prefs().SetString(key, "");
        EXPECT_TRUE(LocalDataMarkers(test.prefs()).HadPrefsMarker());
    }
}

TEST(StartUpTest, APreferenceRowOfTheOldStoreMarksAReturningPlayerOnceTheDatabaseIsOpen) {
    MenuRig game;
    ASSERT_TRUE(game.Ready());
    // Stored after the rig is ready and before the load screen is loaded, so the row is there when
    // that scene starts.
    CPrefsManager::Set(EPrefsType::Nickname, "سارا");
    game.Load("LoadScreen");
    game.test.Advance(1);
    EXPECT_FALSE(game.Find<PopupSignUpIn>()->IsOpened);
    EXPECT_TRUE(game.Reaches("MainMenu", 200));
}

// The order is tutorial, wheel, gender, nickname, notice. Each popup has to be closed or answered
// before the next one is expected.
TEST(StartUpTest, TheMainMenusChainOpensItsPopupsOneAfterAnotherAndTheNoticeOncePerRun) {
    MenuRig game;
    ASSERT_TRUE(game.Ready());
    game.Load("MainMenu");
    TutManager& tutorial = game.Resolve<TutManager>();
    ASSERT_TRUE(game.test.RunUntil([&tutorial] { return tutorial.IsPlaying; }));
    auto& wheel = *game.Find<PopupLuckySpin>();
    game.test.Advance(1.5);
    EXPECT_FALSE(wheel.IsOpened) << "the wheel waits for the tutorial";
    game.FinishTutorial();
    EXPECT_TRUE(TutChecker::HasPlayed(ETutTypes::Tutorial_MainMenu));

    // Checked first, so that a wheel that stays shut is not mistaken for a player without a chance
    // to spin.
    ASSERT_TRUE(game.Resolve<LuckySpinChances>().HasNormalChance1());
    ASSERT_TRUE(game.Opens(wheel));
    game.Close(wheel);
    auto& gender = *game.Find<PopupChooseGender>();
    ASSERT_TRUE(game.Opens(gender));
    gender.OnMaleButtonClicked();
    game.test.Advance(1);
    EXPECT_TRUE(game.Resolve<AvatarRepository>().HasAlreadyChosenAvatar());

    // The nickname step is expected only because the name is still the default one.
    ASSERT_TRUE(InitialInstallActions::IsDefaultNickname(NicknameManager::Ins().Nickname()));
    auto& input = game.Resolve<PopupInput>();
    ASSERT_TRUE(game.Opens(input));
    // Closed without a name: the chain goes on.
    game.Close(input);
    auto& notice = *game.Find<PopupVpn>();
    ASSERT_TRUE(game.Opens(notice));
    game.Close(notice);

    // Again in the same run: the nickname is still the default, the notice not shown again.
    game.Load("Map");
    game.Load("MainMenu");
    // The tutorial has been played and the avatar chosen, so the second visit goes from the wheel
    // straight to the nickname.
    ASSERT_TRUE(game.Opens(*game.Find<PopupLuckySpin>()));
    game.Close(*game.Find<PopupLuckySpin>());
    ASSERT_TRUE(game.Opens(input));
    game.Close(input);
    // Something that must not open needs time in which it could have; two seconds are given here.
    game.test.Advance(2);
    EXPECT_FALSE(game.Find<PopupVpn>()->IsOpened);
}

TEST(StartUpTest, BothSpellingsOfTheDefaultNicknameAskForAName) {
    // The two yehs are different code points (U+064A and U+06CC), so the first two names look
    // alike but differ in their bytes.
    const struct {
        std::string_view nickname;
        bool asks;
    } cases[] = {
        {"بازيکن پیوژ", true},  // Arabic yeh
        {"بازیکن پیوژ", true},  // Persian yeh
        {"سارا", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InitialInstallActions::IsDefaultNickname(c.nickname), c.asks) << c.nickname;
}

}  // namespace
}  // namespace game
