#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/game_server/AdminMessages.h"
#include "game/game_server/BanManager.h"
#include "game/game_server/BanScene.h"
#include "game/game_server/PopupBan.h"
#include "tests/game/game_server/online/OnlineRig.h"
#include "tests/game/game_server/online/OnlineServiceRun.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

using testing::Idle;
using testing::kHourSeconds;
using testing::ModuleConfiguration;
using testing::Online;
using testing::OnServer;
using testing::ServiceRun;

bool OnTheBanScene(ServiceRun& run) {
    return run.ActiveScene() == BanScene::kName && run.Get<PopupBan>().IsOpened;
}

std::string BanTime(ServiceRun& run) {
    return run.test.prefs().GetString(BanManager::banKey);
}

TEST_F(Online, ABannedAccountWaitsADayOnTheBanSceneAcrossRestartsThenPlaysAgain) {
    engine::testing::TempFolder phone;
    ServiceRun::Options options = OnServer(*server_);
    options.device.prefsOnDisk = true;
    std::string userId;
    engine::LocalDateTime bannedAt;
    {
        ServiceRun run(options);
        run.Await(run.Get<ServerConnectorExternalService>().Invoke());
        ASSERT_NE(run.Handler().CurrentSession(), nullptr);
        userId = run.Handler().CurrentSession()->userId;
        engine::testing::OnlineConsole(run.test, run.Net(), *server_).Ban(userId);
        // The next call the game makes (the operators' messages of the map) meets the refusal.
        run.Load(ServiceRun::kMap);
        ASSERT_TRUE(run.WaitFor([&] { return OnTheBanScene(run); }));
        bannedAt = run.test.localClock().Now();
        EXPECT_EQ(BanTime(run), bannedAt.ToIsoString());
        EXPECT_FALSE(run.Get<BanManager>().IsBanned());
        run.KeepStorage(phone.path());
    }
    options.device.startFrom = phone.path();

    // 23 hours later the start goes straight to the ban scene; the server is not asked.
    options.now = bannedAt.AddSeconds(23 * kHourSeconds);
    {
        ServiceRun run(options);
        EXPECT_TRUE(run.Get<BanManager>().IsBanned());
        ASSERT_TRUE(run.WaitFor([&] { return OnTheBanScene(run); }));
        Idle(run);
        EXPECT_EQ(run.Handler().CurrentSession(), nullptr);
        EXPECT_EQ(BanTime(run), bannedAt.ToIsoString()) << "no new refusal was met";
        run.KeepStorage(phone.path());
    }

    // The operators lift the ban; 24 hours after the refusal the game starts and plays online.
    options.now = bannedAt.AddSeconds(24 * kHourSeconds);
    {
        ServiceRun run(options);
        engine::testing::OnlineConsole(run.test, run.Net(), *server_).Unban(userId);
        Idle(run);
        EXPECT_FALSE(run.Get<BanManager>().IsBanned());
        EXPECT_FALSE(run.test.prefs().HasKey(BanManager::banKey));
        EXPECT_FALSE(run.Get<PopupBan>().IsOpened);
        run.Load(ServiceRun::kMap);
        ASSERT_TRUE(run.WaitFor([&] { return run.Get<AdminMessages>().isShown; }));
        ASSERT_NE(run.Handler().CurrentSession(), nullptr);
        EXPECT_EQ(run.Handler().CurrentSession()->userId, userId);
        EXPECT_EQ(run.ActiveScene(), ServiceRun::kMap);
    }
}

TEST_F(Online, TheOperatorsMessagesShowOnceARunOneAfterAnother) {
    const std::vector<std::string> messages = {"به‌روزرسانی تازه رسید",
                                               "مسابقهٔ هفته جمعه است", "از همراهی شما سپاسگزاریم"};
    // The messages are the whole server's and other tests read the module's own
    // object: on the second server when there is one, and only for this run's fetch.
    engine::testing::OnlineServer server = *server_;
    if (server.shortSessionPort) {
        server.port = *server.shortSessionPort;
        server.consolePort = server.port + 1;
    }
    ServiceRun run(OnServer(server));
    engine::testing::OnlineConsole console(run.test, run.Net(), server);
    auto& shown = run.Get<AdminMessages>();

    console.WriteServerObject("admin-messages", "admin-messages", {{"Messages", messages}});
    run.Load(ServiceRun::kProfile);
    const bool fetched = run.WaitFor([&] { return shown.isShown; });
    console.WriteServerObject("admin-messages", "admin-messages",
                              ModuleConfiguration().at("admin-messages"));
    ASSERT_TRUE(fetched);
    EXPECT_EQ(run.ReadBigMessages(), messages);

    // Not again in this run: neither on the next scene nor from the main menu's chain.
    run.Load(ServiceRun::kMap);
    run.Await(shown.Show());
    EXPECT_TRUE(run.ReadBigMessages().empty());
}

}  // namespace
}  // namespace game
