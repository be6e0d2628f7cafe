/*
 * Restores a cloud save onto a fresh phone and checks what the player ends up with. One
 * installation, a ServiceRun, uploads progress to the running server; a second one, a MenuRig, is
 * made to report a chosen device id and goes through the restore on the load screen. The device id
 * links the two, since it decides which account the restore logs in to. Comparing the local state
 * before and after shows whether a restore was applied or, for a missing or spoiled save, changed
 * nothing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DeviceInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UserMessages.h"
#include "game/core/server/ServerDataWriter.h"
#include "game/economy/AvatarRepository.h"
#include "game/economy/GemManager.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/economy/NicknameManager.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/PopupMessage.h"
#include "game/game_server/NakamaHandler.h"
#include "game/game_server/ServerDataOfflineCache.h"
#include "game/meta/PopupSignUpIn.h"
#include "game/persistence/GloryHallRepository.h"
#include "tests/game/game_server/online/OnlineRig.h"
#include "tests/game/game_server/online/OnlineServiceRun.h"
#include "tests/game/meta/MenuRig.h"

namespace game {
namespace {

using testing::MenuRig;
using testing::Online;
using testing::OnServer;
using testing::ServiceRun;

// Set explicitly on the saving phone, so a restored level can be told from one the fresh phone had
// anyway.
constexpr int kSavedLevel = 37;

// What the restore may change, as the player sees it.
struct LocalState {
    int zub = 0;
    int gem = 0;
    int level = 0;
    std::string nickname;
    std::string ownedAvatar;
    std::vector<std::string> boughtAvatars;
    std::optional<std::string> title;
    // Compares every field, so one EXPECT_EQ is enough to show that a failed restore touched none
    // of them.
    bool operator==(const LocalState&) const = default;
};

// The values fill LocalState by position, so their order must follow the order of its fields.
LocalState ReadLocal(MenuRig& phone) {
    auto& avatars = phone.Resolve<AvatarRepository>();
    return {phone.Resolve<ZubManager>().Quantity(),
            phone.Resolve<GemManager>().Quantity(),
            phone.Resolve<LevelOrderNumber>().Num(),
            NicknameManager::Ins().Nickname(),
            avatars.OwnedAvatar(),
            avatars.BoughtItems(),
            phone.Resolve<FileRepository::GloryHallRepository>().GetStatus("PlayingOffline", 20)};
}

// Another installation saves its progress on the server; the test keeps the
// snapshot it uploaded and the device id whose account holds it.
struct Saved {
    std::string deviceId;
    ServerDto snapshot;
};

// The saving installation ends with this function, but its save stays on the server. With a spoil
// function the changed JSON is written directly under the snapshot's key instead of being sent by
// the cache; the returned snapshot is the one from before the spoiling.
Saved SaveFromAnotherPhone(const engine::testing::OnlineServer& server,
                           const std::function<void(nlohmann::ordered_json&)>& spoil = {}) {
    ServiceRun other(OnServer(server));
    other.MakeProgress();
    other.Get<LevelOrderNumber>().Set(kSavedLevel);
    // Taken after the level is set, so the snapshot holds it.
    Saved saved{other.DeviceId(), other.Cache().Snapshot()};
    if (spoil) {
        nlohmann::ordered_json value = saved.snapshot.ToJson();
        spoil(value);
        other.Await(other.Get<ServerDataWriter>().Invoke(std::string(PopupSignUpIn::kSnapshotKey),
                                                         std::move(value)));
    } else {
        other.Await(other.Cache().Send(false));
    }
    return saved;
}

// A fresh phone whose platform reports the device id: the restore logs in
// with it, since a new installation's prefs hold none.
void ReportDeviceId(MenuRig& phone, const std::string& id) {
    // A stored id in prefs would make the reported one meaningless for the test, so its absence is
    // checked first.
    ASSERT_FALSE(phone.test.prefs().HasKey(NakamaHandler::DeviceIdentifierPrefName));
    // The cast relies on the rig having registered the fake device info for this service.
    static_cast<engine::FakeDeviceInfo&>(phone.runtime.Services().Get<engine::DeviceInfo>())
        .SetUniqueId(id);
}

// Opens the load screen's choice and taps the restore.
void TapRestore(MenuRig& phone) {
    phone.Load("LoadScreen");
    // Opens also gives the popup time to appear before its button is tapped.
    ASSERT_TRUE(phone.Opens(*phone.Find<PopupSignUpIn>()));
    phone.Tap("PopupCanvas/PopupSignUpIn/Hull/LoadData");
}

bool RunUntilReal(MenuRig& phone, const std::function<bool()>& condition) {
    // Waits in real time because the answers come from a real server; after 20 seconds the wait
    // counts as failed.
    return phone.test.RunUntilReal(condition, std::chrono::seconds(20));
}

TEST_F(Online, ARestoreOnANewPhoneBringsBackTheProgressAnotherInstallationSaved) {
    const Saved saved = SaveFromAnotherPhone(*server_);
    ASSERT_EQ(saved.snapshot.LevelOrder, kSavedLevel);

    MenuRig phone;
    ASSERT_TRUE(phone.Ready());
    ReportDeviceId(phone, saved.deviceId);
    // Read before the restore is tapped; the check against it rules out a restore that did
    // nothing.
    const LocalState before = ReadLocal(phone);
    TapRestore(phone);
    ASSERT_TRUE(RunUntilReal(phone, [&] { return phone.ActiveScene() == "MainMenu"; }));

    const LocalState after = ReadLocal(phone);
    EXPECT_NE(after, before);
    EXPECT_EQ(after.level, kSavedLevel);
    EXPECT_EQ(after.zub, saved.snapshot.Zub);
    EXPECT_EQ(after.gem, saved.snapshot.Gem);
    EXPECT_EQ(after.ownedAvatar, ServiceRun::kBoughtAvatar);
    EXPECT_EQ(after.boughtAvatars, saved.snapshot.BoughtAvatars.value());
    EXPECT_EQ(after.nickname, saved.snapshot.NickName.value());
    EXPECT_EQ(after.title, "Selected");
    // The restore also stores the reported id, so later logins from this phone find the same
    // account.
    EXPECT_EQ(phone.test.prefs().GetString(NakamaHandler::DeviceIdentifierPrefName),
              saved.deviceId);
}

TEST_F(Online, ARestoreOnAPhoneOfAnotherAccountFindsNoSaveAndStartsANewGame) {
    SaveFromAnotherPhone(*server_);

    MenuRig phone;
    ASSERT_TRUE(phone.Ready());
    // A newly made id belongs to no earlier installation, so its account has no save even though
    // the server holds the other phone's.
    ReportDeviceId(phone, engine::StoredDeviceInfo::MakeUuid());
    const LocalState before = ReadLocal(phone);
    TapRestore(phone);
    auto& message = phone.Resolve<PopupMessage>();
    ASSERT_TRUE(RunUntilReal(phone, [&] { return message.IsOpened; }));
    EXPECT_EQ(message.messageText->GetText(), PopupSignUpIn::kNoSaveFound);
    // The game goes on to the main menu after the message is closed, with the local state
    // unchanged.
    phone.Close(message);
    ASSERT_TRUE(RunUntilReal(phone, [&] { return phone.ActiveScene() == "MainMenu"; }));
    EXPECT_EQ(ReadLocal(phone), before);
}

TEST_F(Online, ASpoiledSaveOnTheServerChangesNothingOnThePhoneAndTellsThePlayer) {
    // Each case spoils one field of an otherwise good snapshot. The rest would be usable, so a
    // restore that applied fields before checking them all would show up as a changed local state.
    const struct {
        const char* name;
        std::function<void(nlohmann::ordered_json&)> spoil;
    } cases[] = {
        {"negative currency", [](auto& save) { save["Zub"] = -500; }},
        {"unknown avatar", [](auto& save) { save["OwnedAvatar"] = "../../prefs"; }},
        {"unknown bought avatar",
         [](auto& save) { save["BoughtAvatars"] = nlohmann::json::array({"NoSuchAvatar"}); }},
        {"level out of range", [](auto& save) { save["LevelOrder"] = 1000000; }},
        {"currency of the wrong type", [](auto& save) { save["Zub"] = "1520"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new saving installation for each case, so a spoiled save is not carried over to the
        // next one.
        const Saved saved = SaveFromAnotherPhone(*server_, c.spoil);

        MenuRig phone;
        ASSERT_TRUE(phone.Ready());
        ReportDeviceId(phone, saved.deviceId);
        const LocalState before = ReadLocal(phone);
        TapRestore(phone);
        auto& message = phone.Resolve<PopupMessage>();
        ASSERT_TRUE(RunUntilReal(phone, [&] { return message.IsOpened; }));
        EXPECT_EQ(message.messageText->GetText(), UserMessages::THERE_IS_A_PROBLEM_TRY_AGAIN_LATER);
        phone.Close(message);
        // Leaves time for a scene change that must not happen; unlike with a missing save, the
        // player stays on the load screen.
        phone.test.Advance(3);

        EXPECT_EQ(phone.ActiveScene(), "LoadScreen");
        EXPECT_EQ(ReadLocal(phone), before);
        // The player may try again or start anew.
        auto& popup = *phone.Find<PopupSignUpIn>();
        // A failed restore must also clear its running state and free both buttons, or the player
        // would be stuck on this popup.
        EXPECT_FALSE(popup.IsRestoring());
        EXPECT_TRUE(popup.loadDataButton->IsInteractable());
        EXPECT_TRUE(popup.newGameButton->IsInteractable());
    }
}

}  // namespace
}  // namespace game
