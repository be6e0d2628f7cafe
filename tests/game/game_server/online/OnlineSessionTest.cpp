#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/game_server/ApiErrors.h"
#include "tests/game/game_server/online/OnlineRig.h"

namespace game {
namespace {

using testing::Online;

TEST_F(Online, TheFirstLoginMakesTheAccountAndTheNextReusesIt) {
    auto first = Player();
    const ApiSession made = LogIn(*first);
    EXPECT_TRUE(made.created);
    EXPECT_FALSE(made.userId.empty());

    // The same installation later: the device id in prefs leads to the same account.
    auto again = Player();
    again->rt.prefs().SetString(NakamaHandler::DeviceIdentifierPrefName, first->deviceId);
    const ApiSession reused = LogIn(*again);
    EXPECT_FALSE(reused.created);
    EXPECT_EQ(reused.userId, made.userId);
    EXPECT_EQ(reused.username, made.username);
}

TEST_F(Online, AnExpiredSessionLogsInAgainAndTheCallStillSucceeds) {
    if (!server_->shortSessionPort)
        GTEST_SKIP()
            << "QUOREL_SERVER_SHORT_SESSION_PORT is not set: no server with short sessions";
    auto player = Player(server_->shortSessionPort);
    const nlohmann::json snapshot = {{"Zub", 10}};
    player->Await(player->Get<ServerDataWriter>().Invoke("data", snapshot));
    ASSERT_NE(player->handler.CurrentSession(), nullptr);
    const ApiSession first = *player->handler.CurrentSession();
    // Until the server itself no longer takes the token.
    ASSERT_TRUE(player->rt.RunUntilReal(
        [&] {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            return std::chrono::duration_cast<std::chrono::seconds>(now).count() > first.expiresAt;
        },
        std::chrono::seconds(10)));
    EXPECT_EQ(player->handler.CurrentSession(), nullptr);
    EXPECT_EQ(player->Await(player->Get<ServerDataReader>().Invoke("data")), snapshot);
    ASSERT_NE(player->handler.CurrentSession(), nullptr);
    EXPECT_NE(player->handler.CurrentSession()->token, first.token);
    EXPECT_EQ(player->handler.CurrentSession()->userId, first.userId);
}

TEST_F(Online, ABanThroughTheConsoleRaisesTheBanSignalOnce) {
    auto player = Player();
    int bans = 0;
    player->Get<RegisterToBanEvent>().Invoke([&bans] { ++bans; });
    const ApiSession session = LogIn(*player);
    engine::testing::OnlineConsole console(player->rt, player->Net(), *server_);
    console.Ban(session.userId);

    // The session the player holds is refused now; the login that follows is
    // refused as banned, and the operation has no session to go on with.
    EXPECT_THROW(player->Await(player->Get<ServerDataReader>().Invoke("data")), NoSessionError);
    EXPECT_EQ(bans, 1);
    EXPECT_EQ(player->handler.CurrentSession(), nullptr);
    console.Unban(session.userId);
    LogIn(*player);
    EXPECT_EQ(bans, 1);
}

}  // namespace
}  // namespace game
