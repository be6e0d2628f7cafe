/*
 * Follows the player's progress from the local stores to the fake server, by way of the daily
 * check on the main menu, the sync button and the offline prompt. Loading the menu sets off the
 * daily check, which asks about updates first and uploads after that; the stored time decides when
 * the next one is due. The tests move the local clock by hand, script the server's answers in the
 * order the requests will use them, and step frames until the effect shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Reachability.h"
#include "engine/ui/Text.h"
#include "game/core/server/ServerDataReader.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/PopupConfirm.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/UpdatePopups.h"
#include "tests/game/game_server/FakeServerRun.h"

namespace game {
namespace {

using engine::testing::FakeGameServer;
using nlohmann::json;
using testing::kHour;
using testing::Now;
using testing::OnFake;
using testing::ServiceRun;
using testing::Settle;

// Compared as text: a changed value means a new save time was written, and equality with Now means
// it was written at the clock's present setting.
std::string SavedTime(ServiceRun& run) {
    return run.test.prefs().GetString(ServerDataOfflineCache::saveTimePrefKey);
}

// Looks under this run's own device, so it gives nullopt until an upload has really been stored.
// Parsing makes later comparisons independent of key order and spacing.
std::optional<json> Uploaded(const FakeGameServer& server, ServiceRun& run) {
    const auto stored = server.PlayerObject(run.DeviceId(), "player-prefs", "data");
    if (!stored)
        return std::nullopt;
    return json::parse(*stored);
}

// The main menu again, coming from a scene that asks the server nothing.
void ReturnToMenu(ServiceRun& run) {
    // The detour makes the menu load anew, which is what sets off the daily check again.
    run.Load(ServiceRun::kLoadScreen);
    run.Load(ServiceRun::kMenu);
}

// A request that was never made gets the list's size as its index, so an index below the size
// proves that it is present.
std::ptrdiff_t IndexOf(const std::vector<std::string>& requests, const std::string& request) {
    return std::find(requests.begin(), requests.end(), request) - requests.begin();
}

TEST(SnapshotUploadTest, TheSnapshotHoldsTheLocalStoresAsTheyAre) {
    FakeGameServer server;
    ServiceRun run(OnFake(server));
    run.MakeProgress();
    const ServerDto dto = run.Cache().Snapshot();
    EXPECT_EQ(dto.Zub, 1520);
    EXPECT_EQ(dto.Gem, 7);
    EXPECT_EQ(dto.OfflineWord, 42);
    EXPECT_EQ(dto.OfflineSudoku, 3);
    EXPECT_EQ(dto.OnlineBox, 1);
    EXPECT_EQ(dto.OnlinePlay, 12);
    EXPECT_EQ(dto.Arena1Done, 1);
    EXPECT_EQ(dto.Arena1Win, 3);
    EXPECT_EQ(dto.Arena1Lose, 4);
    EXPECT_EQ(dto.Arena3Lose, 2);
    // MakeProgress sets no level order itself, so the expected value comes from the store and not
    // from a literal.
    EXPECT_EQ(dto.LevelOrder, run.Get<LevelOrderNumber>().Num());
    EXPECT_EQ(dto.BoughtAvatars, run.Get<AvatarRepository>().BoughtItems());
    EXPECT_EQ(dto.OwnedAvatar, ServiceRun::kBoughtAvatar);
    EXPECT_EQ(dto.NickName, "مریم \"گل\"");
    EXPECT_TRUE(dto.IsUsedInstagram && dto.IsUsedTelegram && dto.IsUsedRubika);
    EXPECT_EQ(dto.WordGameProgress, "[1,2,3,7]");
    EXPECT_TRUE(dto.IsRatedApp);
    // The three are optional, and the checks below dereference them, so the test must stop here if
    // one is empty.
    ASSERT_TRUE(dto.GloryHalls && dto.QuestProgression && dto.CurrentArenaProgressions);
    EXPECT_EQ(dto.GloryHalls->size(),
              run.Get<FileRepository::GloryHallRepository>().Progression().size());
    EXPECT_NE(std::find(dto.GloryHalls->begin(), dto.GloryHalls->end(),
                        GloryHallDto{"PlayingOffline", 20, "Selected"}),
              dto.GloryHalls->end());
    // Non-daily quests only, each as its key and its latest progression.
    const auto& quests = *dto.QuestProgression;
    EXPECT_NE(std::find(quests.begin(), quests.end(), "Arena1Win-3"), quests.end());
    EXPECT_NE(std::find(quests.begin(), quests.end(), "PlayingOnline-12"), quests.end());
    EXPECT_TRUE(std::none_of(quests.begin(), quests.end(), [](const std::string& entry) {
        return entry.find("Daily") != std::string::npos;
    }));
    // MakeProgress activates arena 1 and gives it one win and one loss. The size of 3 below shows
    // that arenas without progress are listed as well.
    EXPECT_EQ(dto.CurrentArenaProgressions->front(), (CurrentArenaProgression{1, 1, 1, true}));
    EXPECT_EQ(dto.CurrentArenaProgressions->size(), 3u);

    // It is a save this game can restore.
    EXPECT_EQ(ServerDto::FromJson(json::parse(dto.ToJson().dump()), run.Catalog()), dto);
}

TEST(SnapshotUploadTest,
     TheDailyUploadWaitsADayFromTheFirstMainMenuThenChecksForUpdatesAndUploads) {
    FakeGameServer server;
    ServiceRun run(OnFake(server));
    const std::string& version = run.runtime.Services().Get<engine::AppInfo>().version;
    // Listing the running version makes the update forced, and 99.0 as the latest makes the
    // ordinary prompt open too. The version is read from the app so that the match survives a
    // version change.
    server.SetServerObject("force-update", "force-update",
                           json{{"VersionsToUpdate", {version}}, {"LastVersion", "99.0"}}.dump());

    // The first visit of an installation only stores the time.
    run.Load(ServiceRun::kMenu);
    EXPECT_EQ(SavedTime(run), Now(run));
    const std::string firstVisit = SavedTime(run);
    // 23 hours later, and exactly a day later: nothing.
    for (const double hours : {23.0, 1.0}) {
        // The steps add up: 23 hours after the first visit, then 24. Exactly 24 is still too
        // early, so the upload needs more than a day.
        run.test.localClock().Advance(hours * kHour);
        ReturnToMenu(run);
        Settle(run);
        // The streamed text is evaluated just when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(server.Requests().empty()) << server.Requests().front();
        EXPECT_EQ(SavedTime(run), firstVisit);
    }

    // 25 hours after it: the update check, both prompts, then the upload.
    run.test.localClock().Advance(1 * kHour);
    run.MakeProgress();
    ReturnToMenu(run);
    // The time is stored once the upload has succeeded, so after this wait the requests and the
    // stored object can be read without further stepping.
    ASSERT_TRUE(run.WaitFor([&] { return SavedTime(run) != firstVisit; }));
    EXPECT_EQ(SavedTime(run), Now(run));
    const std::vector<std::string> requests = server.Requests();
    // The POST is the update check's read and the PUT is the upload, so this fixes their order.
    EXPECT_LT(IndexOf(requests, "POST /v2/storage"), IndexOf(requests, "PUT /v2/storage"));
    EXPECT_LT(IndexOf(requests, "PUT /v2/account"), std::ssize(requests));
    EXPECT_TRUE(run.Get<PopupForceUpdate>().IsOpened);
    EXPECT_TRUE(run.Get<PopupUpdate>().IsOpened);
    EXPECT_EQ(Uploaded(server, run), json::parse(run.Cache().Snapshot().ToJson().dump()));
    const json account = server.Account(*server.UserIdOf(run.DeviceId()));
    EXPECT_EQ(account.at("display_name"), "مریم \"گل\"");
    EXPECT_EQ(account.at("avatar_url"), ServiceRun::kBoughtAvatar);
}

TEST(SnapshotUploadTest, AFailedUpdateCheckOrUploadStoresNoTimeSoTheNextMainMenuTriesAgain) {
    FakeGameServer server;
    ServiceRun run(OnFake(server));
    run.Load(ServiceRun::kMenu);
    const std::string firstVisit = SavedTime(run);
    // More than a day has passed and no failure below renews the time, so each later menu visit is
    // due again.
    run.test.localClock().Advance(25 * kHour);
    const int zub = run.Get<ZubManager>().Quantity();

    // The server fails the update check: nothing opens, nothing is uploaded.
    server.Answer("/v2/storage", 500, R"({"code":13,"message":"internal"})");
    ReturnToMenu(run);
    ASSERT_TRUE(run.WaitFor([&] { return run.test.log().Contains("update check failed"); }));
    // Then it fails the upload itself.
    server.Answer("/v2/storage", 200, "{}");
    // Answers are used up in order: the empty 200 lets the update check pass, and the 500 then
    // meets the upload. In the opposite order the check would fail and no PUT would be sent.
    server.Answer("/v2/storage", 500, R"({"code":13,"message":"internal"})");
    ReturnToMenu(run);
    // A count of exactly 1 also proves that the earlier visit, with its failed update check, sent
    // no upload.
    ASSERT_TRUE(run.WaitFor([&] { return server.CountRequests("PUT /v2/storage") == 1; }));
    Settle(run);
    EXPECT_EQ(SavedTime(run), firstVisit);
    EXPECT_FALSE(Uploaded(server, run).has_value());
    EXPECT_FALSE(run.Get<PopupConfirm>().IsOpened);
    EXPECT_EQ(run.Get<ZubManager>().Quantity(), zub) << "the phone's stores stay as they were";

    // The next main menu uploads.
    ReturnToMenu(run);
    // No scripted answer is left, so the server handles the check and the upload normally.
    ASSERT_TRUE(run.WaitFor([&] { return Uploaded(server, run).has_value(); }));
    EXPECT_TRUE(run.WaitFor([&] { return SavedTime(run) == Now(run); }));
}

TEST(SnapshotUploadTest, AnUploadThatStallsGivesUpWithinItsLimitAndStoresNoTime) {
    FakeGameServer server;
    ServiceRun run(OnFake(server));
    // Logging in beforehand leaves the storage call as the part that stalls, so the time measured
    // below is the upload's own.
    run.Await(run.Get<ServerConnectorExternalService>().Invoke());
    ASSERT_NE(run.Handler().CurrentSession(), nullptr);
    server.Stall("/v2/storage");
    engine::Task<> upload = run.Cache().SendImpl();
    // The frames run on meanwhile; the game's clock passes the limit without the wall's.
    run.test.Advance(ServerDataOfflineCache::kUploadLimitSeconds - 1, 0.25);
    // One second before the limit the upload still waits; the 2 seconds that follow carry the
    // clock one second past it.
    EXPECT_FALSE(upload.IsDone());
    run.test.Advance(2, 0.25);
    ASSERT_TRUE(upload.IsDone());
    // The time-out arrives as the task's exception, which is why the task is kept and its result
    // asked for here.
    EXPECT_THROW(upload.Result(), std::runtime_error);
    EXPECT_FALSE(run.test.prefs().HasKey(ServerDataOfflineCache::saveTimePrefKey));
}

TEST(SnapshotUploadTest, WithoutANetworkSendAsksToConnectDecliningWaitsADayConfirmingUploads) {
    FakeGameServer server;
    ServiceRun run(OnFake(server));
    auto& confirm = run.Get<PopupConfirm>();

    // Declined: the time is stored, so the daily check waits a day from now.
    run.test.reachability().Set(engine::NetworkReachability::NotReachable);
    // Send finishes without waiting for the player, so the prompt is still open afterwards and its
    // answer is handled separately.
    run.Await(run.Cache().Send(false));
    run.test.Advance(0.5);
    ASSERT_TRUE(confirm.IsOpened);
    EXPECT_EQ(confirm.Message(), ServerDataOfflineCache::kConnectToSaveMessage);
    EXPECT_EQ(confirm.declineButtonText->GetText(), ServerDataOfflineCache::kNoNeedText);
    EXPECT_EQ(confirm.confirmButtonText->GetText(), ServerDataOfflineCache::kOkText);
    confirm.Answer(false);
    EXPECT_EQ(SavedTime(run), Now(run));
    ASSERT_TRUE(run.WaitFor([&] { return !confirm.IsOpened; }));
    run.test.localClock().Advance(23 * kHour);
    // With the network back, only the time stored on declining can hold the daily check off: 23
    // hours have passed, which is less than a day.
    run.test.reachability().Set(engine::NetworkReachability::ViaLocalArea);
    run.Load(ServiceRun::kMenu);
    Settle(run);
    EXPECT_TRUE(server.Requests().empty());

    // Confirmed with the network back: once the popup has closed, the upload and its message.
    run.test.reachability().Set(engine::NetworkReachability::NotReachable);
    run.Await(run.Cache().Send(true));
    run.test.Advance(0.5);
    ASSERT_TRUE(confirm.IsOpened);
    // Restored before the answer, because confirming is what starts the upload.
    run.test.reachability().Set(engine::NetworkReachability::ViaLocalArea);
    confirm.Answer(true);
    ASSERT_TRUE(run.WaitFor([&] { return Uploaded(server, run).has_value(); }));
    auto& message = run.Get<PopupMessage>();
    ASSERT_TRUE(run.WaitFor([&] { return message.IsOpened; }));
    EXPECT_EQ(message.messageText->GetText(), ServerDataOfflineCache::kSavedMessage);
    EXPECT_EQ(SavedTime(run), Now(run));
}

TEST(SnapshotUploadTest, TheSyncButtonUploadsFiveTimesInAWindowThatOpensWithTheFirstSyncAfterOne) {
    FakeGameServer server;
    ServiceRun run(OnFake(server));
    run.Load(ServiceRun::kMenu);
    auto& message = run.Get<PopupMessage>();
    // Takes the upload count before the tap and waits for exactly one more together with the
    // message. It gives false if the wait runs out, which the callers assert on.
    const auto sync = [&] {
        const int uploads = server.CountRequests("PUT /v2/storage");
        run.TapSync();
        return run.WaitFor([&] {
            return server.CountRequests("PUT /v2/storage") == uploads + 1 && message.IsOpened;
        });
    };
    for (int i = 1; i <= BtnSyncDataWithServer::MaxSavesPerDay; ++i) {
        SCOPED_TRACE(i);
        run.test.localClock().Advance(kHour);
        ASSERT_TRUE(sync());
        EXPECT_EQ(message.messageText->GetText(), ServerDataOfflineCache::kSavedMessage);
        EXPECT_EQ(run.test.prefs().GetInt(BtnSyncDataWithServer::SaveCountKey), i);
        // Left open, this message would satisfy the next round's wait before its own had appeared.
        run.Await(message.Close(false));
    }

    // The sixth in the window: the limit, no update check and no upload.
    const int checks = server.CountRequests("POST /v2/storage");
    run.TapSync();
    ASSERT_TRUE(run.WaitFor([&] { return message.IsOpened; }));
    EXPECT_EQ(message.messageText->GetText(), BtnSyncDataWithServer::LimitMessage());
    EXPECT_EQ(BtnSyncDataWithServer::LimitMessage(),
              "در هر روز، فقط 5 بار میتوانید پیشرفت خود را در سرور ذخیره کنید.");
    // Gives a stray request time to reach the server before the counts are compared.
    Settle(run);
    EXPECT_EQ(server.CountRequests("POST /v2/storage"), checks);
    EXPECT_EQ(server.CountRequests("PUT /v2/storage"), BtnSyncDataWithServer::MaxSavesPerDay);
    run.Await(message.Close(false));

    // 24 hours after the window began (the first sync's time): a new one, counted from 1.
    const std::string windowStart = run.test.prefs().GetString(BtnSyncDataWithServer::LastResetKey);
    // The five syncs came one hour apart, so the fifth was 4 hours after the first, and 20 more
    // make 24 from the window's start. Unlike the daily check, the button accepts exactly 24
    // hours.
    run.test.localClock().Advance(20 * kHour);  // 5 + 20 hours after the first sync
    ASSERT_TRUE(sync());
    EXPECT_EQ(run.test.prefs().GetInt(BtnSyncDataWithServer::SaveCountKey), 1);
    EXPECT_NE(run.test.prefs().GetString(BtnSyncDataWithServer::LastResetKey), windowStart);
    EXPECT_EQ(run.test.prefs().GetString(BtnSyncDataWithServer::LastResetKey), Now(run));
}

TEST(SnapshotUploadTest, AStoredSyncTimeThatCannotBeReadCountsAsLongPast) {
    FakeGameServer server;
    ServiceRun run(OnFake(server));
    // The daily check: logged, then the update check and the upload.
    run.test.prefs().SetString(ServerDataOfflineCache::saveTimePrefKey, "27/12/2026 09:00");
    // An unreadable time is not treated like a missing one: a first visit would just store the
    // time, whereas this one goes on to upload.
    run.Load(ServiceRun::kMenu);
    ASSERT_TRUE(run.WaitFor([&] { return Uploaded(server, run).has_value(); }));
    EXPECT_TRUE(run.test.log().ContainsAt(engine::LogLevel::Warning, "27/12/2026 09:00"));
    EXPECT_TRUE(run.WaitFor([&] { return SavedTime(run) == Now(run); }));

    // The sync window: a new one opens.
    run.test.prefs().SetString(BtnSyncDataWithServer::LastResetKey, "yesterday");
    // Five is the limit, so a sync counted in the old window would be refused; the count of 1
    // below proves that a new window replaced it.
    run.test.prefs().SetInt(BtnSyncDataWithServer::SaveCountKey, 5);
    run.Await(run.SyncButton()->Sync());
    EXPECT_EQ(run.test.prefs().GetInt(BtnSyncDataWithServer::SaveCountKey), 1);
    EXPECT_EQ(run.test.prefs().GetString(BtnSyncDataWithServer::LastResetKey), Now(run));
}

}  // namespace
}  // namespace game
