#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/PopupMessage.h"
#include "game/persistence/SaveFailureNotice.h"
#include "tests/game/meta/GameRig.h"

namespace game {
namespace {

// A read-only data folder or a full disk: every save fails. The player is told once
// a run, not on every failing frame.
TEST(SaveFailureNoticeTest, APlayerWhoseProgressCannotBeSavedIsToldOnce) {
    testing::GameRig game({.prefsOnDisk = true});
    ASSERT_TRUE(game.Ready());
    auto& popup = game.Resolve<PopupMessage>();
    game.Resolve<ZubManager>().Add(5);
    game.test.StepFrames(3);
    EXPECT_FALSE(popup.IsOpened) << "saved fine: nothing to tell";

    // Nothing can be renamed over a folder: from now on every save fails.
    const std::filesystem::path prefs = game.test.dataFolder() / engine::PlayerPrefs::kFileName;
    std::filesystem::remove(prefs);
    std::filesystem::create_directory(prefs);
    game.Resolve<ZubManager>().Add(5);
    game.test.StepFrames(3);
    ASSERT_TRUE(popup.IsOpened);
    EXPECT_EQ(popup.messageText->GetText(), SaveFailureNotice::kMessage);

    popup.Close(false).Forget();
    game.test.StepFrames(3);
    ASSERT_FALSE(popup.IsOpened);
    game.Resolve<ZubManager>().Add(5);
    game.test.StepFrames(10);
    EXPECT_FALSE(popup.IsOpened) << "told once a run";
    std::filesystem::remove(prefs);  // the folder, so the run's last save can end
}

}  // namespace
}  // namespace game
