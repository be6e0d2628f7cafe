/*
 * Checks that the realtime socket connects after a login, gives each reply to the request it
 * belongs to, and is dropped by the leave call.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/game_server/ApiErrors.h"
#include "tests/game/game_server/online/OnlineRig.h"

namespace game {
namespace {

using nlohmann::json;
using testing::Online;

TEST_F(Online, TheRealtimeSocketConnectsAndAnswersByCid) {
    auto player = Player();
    LogIn(*player);
    player->Await(player->handler.EnsureRealtimeConnected());
    // Our own reference keeps the socket alive after the handler lets go of it, so its state can
    // still be checked at the end.
    const std::shared_ptr<IRealtimeSocket> socket = player->handler.Socket;
    ASSERT_TRUE(socket && socket->IsConnected());

    engine::Task<json> profiles =
        socket->Request("rpc", {{"id", "get_users_profile"}, {"payload", R"({"user_ids":[]})"}});
    // Sent before the first reply is awaited, so both requests are open together; the failing one
    // must not disturb the other or close the connection.
    engine::Task<json> missing = socket->Request("rpc", {{"id", "no_such_function"}});
    const json reply = player->Await(std::move(profiles));
    EXPECT_EQ(reply.at("rpc").at("payload"), R"({"Users":[]})");
    EXPECT_THROW(player->Await(std::move(missing)), ApiError);
    EXPECT_TRUE(socket->IsConnected());

    player->Await(player->Get<LeaveMatchAndCloseSocket>().Invoke());
    EXPECT_EQ(player->handler.Socket, nullptr);
    EXPECT_FALSE(socket->IsConnected());
}

}  // namespace
}  // namespace game
