/*
 * Checks loading and writing the two leaderboards against scripted server answers. A load first
 * lists a board's records, then asks the profile function about their owners and joins both into
 * rows; a failure in either step gives no rows and a log line. A submit writes to both boards.
 * Answers must be scripted before the call that uses them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "tests/game/game_server/FakeServerRig.h"

namespace game {
namespace {

using nlohmann::json;
using testing::FakeServerRig;

constexpr const char* kMainPath = "/v2/leaderboard/main-leaderboard";
constexpr const char* kWeeklyPath = "/v2/leaderboard/weekly-leaderboard";
constexpr const char* kProfilePath = "/v2/rpc/get_users_profile";

// The rank is "1" in each record, so the row indexes 1, 2, 3 expected below can only come from the
// order of the list. The score is sent as text, next to a number of the same value.
json Record(const std::string& owner, const std::string& username, int wins) {
    return {{"leaderboard_id", "main-leaderboard"},
            {"owner_id", owner},
            {"username", username},
            {"score", std::to_string(wins)},
            {"subscore", "0"},
            {"num_score", wins},
            {"rank", "1"}};
}

std::string Records(const json& records) {
    return json{{"records", records}}.dump();
}

// The function's reply is JSON inside JSON: the inner object is dumped to text and becomes the
// payload string, hence the two dumps.
std::string Profiles(const json& users) {
    return json{{"payload", json{{"Users", users}}.dump()}}.dump();
}

// Both boards hold the same records; the profile function answers both loads.
void ServeBoards(engine::testing::FakeGameServer& server, const std::string& records,
                 const std::string& profiles) {
    server.Answer(kMainPath, 200, records);
    server.Answer(kWeeklyPath, 200, records);
    // Answers twice, because the load of each board calls the same function once.
    server.Answer(kProfilePath, 200, profiles, 2);
}

TEST(Leaderboard, BothBoardsShowEveryRecordAndDefaultsWhereAProfileIsMissing) {
    FakeServerRig fake;
    // Logs in first, as the session's username is needed to build the player's own record.
    fake.rig.Await(fake.rig.Get<ServerConnectorExternalService>().Invoke());
    const std::string me = fake.handler.CurrentSession()->username;
    ServeBoards(
        fake.server,
        Records({Record("u-1", "other", 9), Record("u-2", "nobody", 5), Record("u-3", me, 2)}),
        Profiles({
            // Out of order, and with the player's own nickname: neither misleads.
            {{"UserId", "u-3"}, {"Nickname", "سارا"}, {"OfflineLevel", 4}},
            {{"UserId", "u-1"},
             {"Nickname", "سارا"},
             {"OfflineLevel", 90},
             {"OwnedAvatar", "Male_Modern_1"},
             {"SelectedGloryHall", {{"Id", "OnlineWin"}, {"Target", 10}}}},
        }));

    // Both loads finish before the first pass of the loop, and the same rows are expected of each.
    for (const auto& rows : {fake.rig.Await(fake.rig.Get<LoadLeaderboard>().Invoke()),
                             fake.rig.Await(fake.rig.Get<LoadWeeklyLeaderboard>().Invoke())}) {
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 3u);
        const LeaderboardRow& first = (*rows)[0];
        EXPECT_EQ(first.index, 1);
        EXPECT_EQ(first.displayName, "سارا");
        EXPECT_EQ(first.avatar, "Male_Modern_1");
        EXPECT_EQ(first.score, 9);
        EXPECT_FALSE(first.isOwn);
        EXPECT_EQ(first.gloryHallNameType, "OnlineWin");
        EXPECT_EQ(first.gloryHallTarget, 10);
        // This record has no profile, so its row stays in place with the username, and the
        // profile's fields are empty.
        const LeaderboardRow& missing = (*rows)[1];
        EXPECT_EQ(missing.index, 2);
        EXPECT_EQ(missing.username, "nobody");
        EXPECT_EQ(missing.displayName, std::nullopt);
        EXPECT_EQ(missing.avatar, std::nullopt);
        EXPECT_EQ(missing.gloryHallNameType, std::nullopt);
        const LeaderboardRow& own = (*rows)[2];
        EXPECT_EQ(own.index, 3);
        // Own is decided by the username: the first row has the same nickname and is not the
        // player's.
        EXPECT_TRUE(own.isOwn);
        EXPECT_EQ(own.displayName, "سارا");
        EXPECT_EQ(own.gloryHallTarget, std::nullopt);
    }
}

TEST(Leaderboard, AnEmptyBoardIsEmptyNotAFailure) {
    FakeServerRig fake;
    // The module answers an empty id list with an empty list of users.
    ServeBoards(fake.server, "{}", Profiles(json::array()));
    const auto rows = fake.rig.Await(fake.rig.Get<LoadWeeklyLeaderboard>().Invoke());
    // An engaged but empty result tells an empty board from a failed load, which gives nullopt.
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->empty());
}

TEST(Leaderboard, AFailedLoadIsLoggedAndGivesNothing) {
    struct Case {
        const char* what;
        std::function<void(engine::testing::FakeGameServer&)> script;
    };
    const std::string oneRecord = Records({Record("u-1", "other", 1)});
    // The cases follow the order of a load, each breaking one step later: the listing, its
    // records, the profile call, the reply's inner JSON and finally a single profile.
    const Case cases[] = {
        {"the listing refused",
         [](auto& server) { server.Answer(kMainPath, 500, R"({"code":13,"message":"boom"})"); }},
        {"a record without its owner",
         [](auto& server) { server.Answer(kMainPath, 200, R"({"records":[{"username":"x"}]})"); }},
        {"the profile function refused",
         [&](auto& server) {
             server.Answer(kMainPath, 200, oneRecord);
             server.Answer(kProfilePath, 500, R"({"code":13,"message":"boom"})");
         }},
        {"a profile reply that is not JSON",
         [&](auto& server) {
             server.Answer(kMainPath, 200, oneRecord);
             // The outer reply is valid JSON; only the text inside the payload is cut off.
             server.Answer(kProfilePath, 200, R"({"payload":"{\"Users\":["})");
         }},
        {"a profile without its user id",
         [&](auto& server) {
             server.Answer(kMainPath, 200, oneRecord);
             server.Answer(kProfilePath, 200, Profiles({{{"Nickname", "x"}}}));
         }},
    };
    for (const Case& c : cases) {
        // A new server for each case, so answers left unused by one cannot serve the next.
        FakeServerRig fake;
        c.script(fake.server);
        engine::LogCapture log;
        EXPECT_EQ(fake.rig.Await(fake.rig.Get<LoadLeaderboard>().Invoke()), std::nullopt) << c.what;
        EXPECT_TRUE(log.Contains("Failed to load leaderboard: ")) << c.what;
    }
}

TEST(Leaderboard, AWinWritesAPointToBothBoardsAndARefusalIsOnlyLogged) {
    FakeServerRig fake;
    fake.rig.Await(fake.rig.Get<ServerConnectorExternalService>().Invoke());
    const json written = Record("u-1", "me", 1);
    fake.server.Answer(kMainPath, 200, written.dump());
    fake.server.Answer(kWeeklyPath, 200, written.dump());
    fake.rig.Await(fake.rig.Get<SubmitScoreToLeaderboard>().Invoke());
    EXPECT_EQ(fake.server.CountRequests(std::string("POST ") + kMainPath), 1);
    EXPECT_EQ(fake.server.CountRequests(std::string("POST ") + kWeeklyPath), 1);

    // The main board accepts and the weekly one refuses. The submit still ends normally, so Await
    // does not throw.
    fake.server.Answer(kMainPath, 200, written.dump());
    fake.server.Answer(kWeeklyPath, 500, R"({"code":13,"message":"boom"})");
    engine::LogCapture log;
    fake.rig.Await(fake.rig.Get<SubmitScoreToLeaderboard>().Invoke());
    EXPECT_TRUE(log.Contains("Failed to submit score: "));

    // Offline the point is dropped: nothing is sent, then or later.
    fake.rig.rt.reachability().Set(engine::NetworkReachability::NotReachable);
    fake.rig.Await(fake.rig.Get<SubmitScoreToLeaderboard>().Invoke());
    fake.rig.rt.reachability().Set(engine::NetworkReachability::ViaLocalArea);
    // Gives a point that had been queued while offline the frames it would need to go out.
    fake.rig.rt.StepFrames(5);
    // Two each: one from the accepted submit and one from the half-refused one. A third would mean
    // a retry or a late send.
    EXPECT_EQ(fake.server.CountRequests(std::string("POST ") + kMainPath), 2);
    EXPECT_EQ(fake.server.CountRequests(std::string("POST ") + kWeeklyPath), 2);
}

}  // namespace
}  // namespace game
