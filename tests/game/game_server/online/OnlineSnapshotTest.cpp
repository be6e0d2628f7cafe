/*
 * Checks against a running server how a player's local stores are uploaded as one cloud save and
 * when such uploads may happen. A ServiceRun plays the phone: the tests change its stores, load
 * menu scenes or tap the sync button, and then read the save back through ServerDataReader to see
 * what arrived. Timing is driven by the rig's local clock, so the order of clock steps, scene
 * loads and taps decides which day window an upload falls into.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "game/core/server/ServerDataReader.h"
#include "game/economy/ZubManager.h"
#include "tests/game/game_server/online/OnlineRig.h"
#include "tests/game/game_server/online/OnlineServiceRun.h"

namespace game {
namespace {

using testing::Idle;
using testing::kHourSeconds;
using testing::Online;
using testing::OnServer;
using testing::ServiceRun;

// Gives nullopt when nothing is stored under the key yet, which lets a test tell "never uploaded"
// from an uploaded value.
std::optional<nlohmann::json> CloudSave(ServiceRun& run) {
    return run.Await(
        run.Get<ServerDataReader>().Invoke(std::string(ServerDataOfflineCache::kDataKey)));
}

std::string SavedTime(ServiceRun& run) {
    return run.test.prefs().GetString(ServerDataOfflineCache::saveTimePrefKey);
}

void ReturnToMenu(ServiceRun& run) {
    run.Load(ServiceRun::kLoadScreen);
    run.Load(ServiceRun::kMenu);
}

TEST_F(Online, TheCloudSaveOfTheLocalStoresReadsBackAsTheSameSnapshot) {
    ServiceRun run(OnServer(*server_));
    run.MakeProgress();
    run.Await(run.Cache().Send(false));

    const std::optional<nlohmann::json> stored = CloudSave(run);
    ASSERT_TRUE(stored.has_value());
    // Compared as a DTO rather than as raw JSON, so the save also has to pass through FromJson
    // with the catalog.
    EXPECT_EQ(ServerDto::FromJson(*stored, run.Catalog()), run.Cache().Snapshot());
    EXPECT_EQ(SavedTime(run), run.test.localClock().Now().ToIsoString());
}

TEST_F(Online, TheDailyUploadWaitsADayFromTheFirstMainMenuAndTheSyncButtonFiveTimesADay) {
    ServiceRun run(OnServer(*server_));
    auto& zub = run.Get<ZubManager>();
    const auto uploadedZub = [&]() -> std::optional<int> {
        const auto stored = CloudSave(run);
        return stored ? std::optional<int>(stored->at("Zub").get<int>()) : std::nullopt;
    };

    // The first visit stores the time; 23 hours later nothing is uploaded.
    run.Load(ServiceRun::kMenu);
    const std::string firstVisit = SavedTime(run);
    run.test.localClock().Advance(23 * kHourSeconds);
    ReturnToMenu(run);
    Idle(run);
    EXPECT_EQ(uploadedZub(), std::nullopt);
    EXPECT_EQ(SavedTime(run), firstVisit);

    // 25 hours after the first visit: the update check, then the upload.
    run.test.localClock().Advance(2 * kHourSeconds);
    zub.Set(1001);
    ReturnToMenu(run);
    // Nothing here awaits the upload itself; the changed save time is the sign that it has run, so
    // the server is read after it.
    ASSERT_TRUE(run.WaitFor([&] { return SavedTime(run) != firstVisit; }));
    EXPECT_EQ(uploadedZub(), 1001);

    // Five syncs in the window upload what the phone holds at each; the sixth does not.
    auto& message = run.Get<PopupMessage>();
    for (int i = 1; i <= BtnSyncDataWithServer::MaxSavesPerDay + 1; ++i) {
        SCOPED_TRACE(i);
        zub.Set(2000 + i);
        run.TapSync();
        ASSERT_TRUE(run.WaitFor([&] { return message.IsOpened; }));
        run.test.Advance(1);
        const bool withinLimit = i <= BtnSyncDataWithServer::MaxSavesPerDay;
        EXPECT_EQ(message.messageText->GetText(),
                  withinLimit ? std::string(ServerDataOfflineCache::kSavedMessage)
                              : BtnSyncDataWithServer::LimitMessage());
        // On the sixth pass the phone holds 2006 while the server still has 2005 from the fifth.
        EXPECT_EQ(uploadedZub(), withinLimit ? 2000 + i : 2000 + i - 1);
        run.Await(message.Close(false));
        run.test.localClock().Advance(kHourSeconds);
    }

    // A day after the window's first sync a new window opens.
    run.test.localClock().Advance(19 * kHourSeconds);
    // The six passes moved the clock six hours, so 19 more make 25 since the first sync; the save
    // count then restarts at 1.
    zub.Set(3000);
    run.TapSync();
    ASSERT_TRUE(run.WaitFor([&] { return message.IsOpened; }));
    run.test.Advance(1);
    EXPECT_EQ(message.messageText->GetText(), ServerDataOfflineCache::kSavedMessage);
    EXPECT_EQ(uploadedZub(), 3000);
    EXPECT_EQ(run.test.prefs().GetInt(BtnSyncDataWithServer::SaveCountKey), 1);
}

}  // namespace
}  // namespace game
