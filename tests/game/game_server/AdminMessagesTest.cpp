#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/front_end/PopupMessage.h"
#include "game/game_server/AdminMessages.h"
#include "game/game_server/BanScene.h"
#include "tests/game/game_server/FakeServerRun.h"

namespace game {
namespace {

using engine::testing::FakeGameServer;
using testing::OnFake;
using testing::ServiceRun;
using testing::Settle;

constexpr const char* kFetch = "POST /v2/storage";
const std::vector<std::string> kMessages = {"پیام یکم", "پیام دوم", "پیام سوم"};

void Configure(FakeGameServer& server) {
    server.SetServerObject("admin-messages", "admin-messages",
                           nlohmann::json{{"Messages", kMessages}}.dump());
}

TEST(AdminMessagesTest, TheMessagesShowOnceARunOneAfterAnotherOnTheFirstSceneLoadWithANetwork) {
    FakeGameServer server;
    Configure(server);
    ServiceRun run(OnFake(server));
    auto& messages = run.Get<AdminMessages>();

    // Offline on the map: nothing is fetched.
    run.test.reachability().Set(engine::NetworkReachability::NotReachable);
    run.Load(ServiceRun::kMap);
    Settle(run);
    EXPECT_EQ(server.CountRequests(kFetch), 0);
    EXPECT_FALSE(messages.isShown);

    // Online on the profile: all three, in order, each after the last was closed.
    run.test.reachability().Set(engine::NetworkReachability::ViaLocalArea);
    run.Load(ServiceRun::kProfile);
    EXPECT_EQ(run.ReadBigMessages(), kMessages);
    EXPECT_TRUE(messages.isShown);

    // Not again in this run, on the scenes or from the main menu's chain.
    run.Load(ServiceRun::kMap);
    run.Await(messages.Show());
    EXPECT_TRUE(run.ReadBigMessages().empty());
    EXPECT_EQ(server.CountRequests(kFetch), 1);
}

TEST(AdminMessagesTest, TheQuietScenesFetchNothingAndTwoOverlappingShowsShowEachMessageOnce) {
    FakeGameServer server;
    Configure(server);
    ServiceRun run(OnFake(server));
    for (const char* scene :
         {ServiceRun::kLoadScreen, ServiceRun::kMenu, ServiceRun::kOnline, BanScene::kName}) {
        run.Load(scene);
        Settle(run);
        EXPECT_EQ(server.CountRequests(kFetch), 0) << scene;
    }

    // The start-up chain's show while the scene's is still fetching.
    auto& messages = run.Get<AdminMessages>();
    run.Load(ServiceRun::kMap);
    messages.Show().Forget();
    EXPECT_EQ(run.ReadBigMessages(), kMessages);
    EXPECT_EQ(server.CountRequests(kFetch), 1);
}

TEST(AdminMessagesTest, AFailedFetchOrNoMessagesShowNothingAndOnlyTheFailureTriesAgain) {
    FakeGameServer server;
    ServiceRun run(OnFake(server));
    auto& messages = run.Get<AdminMessages>();
    server.Answer("/v2/storage", 500, R"({"code":13,"message":"internal"})");
    run.Load(ServiceRun::kMap);
    ASSERT_TRUE(run.WaitFor([&] { return server.CountRequests(kFetch) == 1; }));
    Settle(run);
    EXPECT_FALSE(messages.isShown);
    EXPECT_TRUE(run.test.log().ContainsAt(engine::LogLevel::Warning, "operators' messages"));

    // No object on the server: nothing to show, and that counts as shown.
    run.Load(ServiceRun::kProfile);
    ASSERT_TRUE(run.WaitFor([&] { return messages.isShown; }));
    Configure(server);
    run.Load(ServiceRun::kMap);
    EXPECT_TRUE(run.ReadBigMessages().empty());
    EXPECT_EQ(server.CountRequests(kFetch), 2);
}

}  // namespace
}  // namespace game
