/*
 * Runs the game's storage-backed services against a fake game server: cloud save, account name and
 * avatar, update check, shop, operators' messages, weekly winner and abuse reports. A
 * FakeServerRig pairs a rig, which hands out a service and waits for its asynchronous result
 * through Await, with a server on which the test seeds objects, scripts faults and looks up what
 * was stored. An exception inside a service comes out of Await, so a failing call can be checked
 * in place. Some services throw to the caller, while others finish normally and leave only an
 * error line in the log; the tests pin which does which.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "game/game_server/ApiErrors.h"
#include "tests/game/game_server/FakeServerRig.h"

namespace game {
namespace {

using nlohmann::json;
using testing::FakeServerRig;

TEST(Storage, TheCloudSaveReadsBackAsWritten) {
    FakeServerRig fake;
    // nlohmann takes a braced list for an object only when every element is a pair that starts
    // with a string. The outer list therefore becomes an object, while {"a", "b"} stays an array
    // of two strings.
    const json snapshot = {{"Zub", 320}, {"NickName", "سارا"}, {"BoughtAvatars", {"a", "b"}}};
    fake.rig.Await(fake.rig.Get<ServerDataWriter>().Invoke("data", snapshot));
    // The stored text is parsed before comparing, so key order and spacing in what the writer sent
    // do not matter.
    EXPECT_EQ(json::parse(*fake.server.PlayerObject(fake.rig.deviceId, "player-prefs", "data")),
              snapshot);
    EXPECT_EQ(fake.rig.Await(fake.rig.Get<ServerDataReader>().Invoke("data")), snapshot);
    // A key without an object reads as an empty optional, which callers can tell apart from a
    // failed read: that one throws.
    EXPECT_EQ(fake.rig.Await(fake.rig.Get<ServerDataReader>().Invoke("never-written")),
              std::nullopt);
    // A snapshot must be a JSON object. The writer refuses an array up front, matching the reader,
    // which rejects a stored value that is not an object.
    EXPECT_THROW(fake.rig.Await(fake.rig.Get<ServerDataWriter>().Invoke("data", json::array())),
                 std::invalid_argument);
}

// One row of the fault table. The name labels a failing row, the script runs on the fake server
// after the login, and the failure text is searched for as a substring.
struct FaultCase {
    const char* name;
    std::function<void(engine::testing::FakeGameServer&)> script;
    const char* failure;  // the what() of the error the reader gets, in part
};

TEST(Storage, EveryFaultOfTheReadIsAnErrorNeverACrash) {
    // Builds a script that gives the storage path a fixed reply. The inner lambda copies the
    // status and body because it runs long after this call has returned.
    const auto answer = [](int status, std::string body) {
        return [status, body](engine::testing::FakeGameServer& server) {
            server.Answer("/v2/storage", status, body);
        };
    };
    // In a storage reply the 'value' field is a string that itself holds JSON, so the rows work
    // inwards: status, body, object list, value field, then the parsed value. For example, "[1,2]"
    // parses but is an array, while "{" does not parse at all.
    const FaultCase cases[] = {
        {"a server error", answer(500, R"({"code":13,"message":"boom"})"), "boom"},
        {"a body that is not JSON", answer(200, "<html>"), "is not JSON"},
        {"objects that are not a list", answer(200, R"({"objects":"nope"})"), "is not a list"},
        {"an object without its value",
         answer(200, R"({"objects":[{"collection":"player-prefs","key":"data"}]})"),
         "'value' is missing"},
        {"a value that is not an object",
         answer(200, R"({"objects":[{"collection":"player-prefs","key":"data","value":"[1,2]"}]})"),
         "not a JSON object"},
        {"a value that is not JSON",
         answer(200, R"({"objects":[{"collection":"player-prefs","key":"data","value":"{"}]})"),
         "is not JSON"},
        {"a dropped connection",
         // Twice: a kept connection found closed is replaced once, unnoticed.
         [](engine::testing::FakeGameServer& server) { server.Drop("/v2/storage", 2); },
         "connection closed"},
        {"a server that never answers",
         [](engine::testing::FakeGameServer& server) { server.Stall("/v2/storage"); }, "timed out"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each row keeps one scripted fault from reaching the next.
        FakeServerRig fake;
        // The login finishes before the fault is installed, so the error caught below belongs to
        // the read.
        fake.rig.Await(fake.rig.Get<ServerConnectorExternalService>().Invoke());
        c.script(fake.server);
        try {
            fake.rig.Await(fake.rig.Get<ServerDataReader>().Invoke("data"));
            // Reached only when the read returned normally, so a fault mistaken for a missing or
            // valid save fails the row here.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.failure), std::string::npos) << error.what();
        }
    }
}

TEST(Storage, TheAccountGetsTheDisplayNameAndAvatarAndFailuresAreOnlyLogged) {
    FakeServerRig fake;
    // Created before the first update, because both log checks look for lines written by the calls
    // that follow.
    engine::LogCapture log;
    auto& setUserData = fake.rig.Get<SetUserData>();
    fake.rig.Await(setUserData.Invoke("نیما", "Male_Modern_1"));
    // The rig knows its device and the server knows accounts by user id, so the id is looked up
    // between the two, after the update, when the account must exist.
    const std::string user = *fake.server.UserIdOf(fake.rig.deviceId);
    EXPECT_EQ(fake.server.Account(user)["display_name"], "نیما");
    EXPECT_EQ(fake.server.Account(user)["avatar_url"], "Male_Modern_1");
    EXPECT_TRUE(log.Contains("user data updated: DisplayName = نیما, Avatar = Male_Modern_1"));

    fake.server.Answer("/v2/account", 500, R"({"code":13,"message":"database down"})");
    // The 500 reply must not come out of Await: an exception here would fail the test. The error
    // line in the log is the only sign of the failure.
    fake.rig.Await(setUserData.Invoke("other", "x"));
    EXPECT_TRUE(
        log.ContainsAt(engine::LogLevel::Error, "Failed to update user data: database down"));
}

// Missing configuration is a normal state: with nothing seeded, the four readers give a quiet
// empty result instead of throwing.
TEST(Storage, NothingConfiguredMeansNoUpdateNoShopNoMessagesNoWinner) {
    FakeServerRig fake;
    const ShouldForceUpdate::Result update =
        fake.rig.Await(fake.rig.Get<ShouldForceUpdate>().Invoke());
    EXPECT_FALSE(update.update);
    EXPECT_FALSE(update.forceUpdate);
    EXPECT_TRUE(fake.rig.Await(fake.rig.Get<IGetShopExternalService>().Invoke()).empty());
    EXPECT_TRUE(fake.rig.Await(fake.rig.Get<IGetAdminMessagesExternalService>().Invoke()).empty());
    EXPECT_FALSE(
        fake.rig.Await(fake.rig.Get<IGetTopOneOfWeeklyLeaderboard>().Invoke()).has_value());
}

TEST(Storage, TheUpdateCheckFollowsTheStoredVersions) {
    // The build's version is the shipped settings' 1.0.0.
    struct Case {
        const char* object;
        bool update;
        bool forceUpdate;
    };
    // In row three 1.0.0 is below 1.1 and also listed, so both flags are set. In row four the
    // listed 1.0 is not the same text as 1.0.0, and 0.9 is lower, so neither is. Row two shows
    // that an empty {} in place of the list counts as no forced versions.
    const Case cases[] = {
        {R"({"VersionsToUpdate":[],"LastVersion":"1.0.0"})", false, false},
        {R"({"VersionsToUpdate":{},"LastVersion":"1.0.1"})", true, false},
        {R"({"VersionsToUpdate":["1.0.0"],"LastVersion":"1.1"})", true, true},
        {R"({"VersionsToUpdate":["1.0"],"LastVersion":"0.9"})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        FakeServerRig fake;
        fake.server.SetServerObject("force-update", "force-update", c.object);
        const ShouldForceUpdate::Result result =
            fake.rig.Await(fake.rig.Get<ShouldForceUpdate>().Invoke());
        EXPECT_EQ(result.update, c.update);
        EXPECT_EQ(result.forceUpdate, c.forceUpdate);
    }
    // The first object lacks its list and the second has a version that is not a number. Unlike an
    // absent object, one that is present but unreadable throws ReplyError.
    for (const char* broken :
         {R"({"LastVersion":"1.0"})", R"({"VersionsToUpdate":[],"LastVersion":"one"})"}) {
        FakeServerRig fake;
        fake.server.SetServerObject("force-update", "force-update", broken);
        // Made anew in each pass, so each broken object has to produce its own error line.
        engine::LogCapture log;
        EXPECT_THROW(fake.rig.Await(fake.rig.Get<ShouldForceUpdate>().Invoke()), ReplyError)
            << broken;
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "force-update")) << broken;
    }
}

TEST(Storage, ShopMessagesAndTheWeeksWinnerAreReadAsStored) {
    FakeServerRig fake;
    fake.server.SetServerObject(
        "shop", "shop",
        R"({"Items":[{"Sku":"coins800","Title":"800 پیوژ","Icon":"CoinPack2",
                                    "PriceWithoutDiscount":32000,"DiscountPercentage":10,
                                    "PriceWithDiscount":28800,"ZubEarning":800}]})");
    fake.server.SetServerObject("admin-messages", "admin-messages",
                                R"({"Messages":["سلام","به‌روزرسانی"]})");
    const auto shop = fake.rig.Await(fake.rig.Get<IGetShopExternalService>().Invoke());
    // Stops the test before shop[0] could index an empty vector.
    ASSERT_EQ(shop.size(), 1u);
    EXPECT_EQ(shop[0].Sku, "coins800");
    EXPECT_EQ(shop[0].PriceWithDiscount, 28800);
    EXPECT_EQ(fake.rig.Await(fake.rig.Get<IGetAdminMessagesExternalService>().Invoke()),
              (std::vector<std::string>{"سلام", "به‌روزرسانی"}));

    // The winner is another player whose account the server has.
    FakeServerRig winner;
    // This rig has a server of its own, so its shop does not replace the one above. A shop object
    // without Items reads as an empty shop, not as an error.
    winner.server.SetServerObject("shop", "shop", R"({"Other":1})");
    EXPECT_TRUE(winner.rig.Await(winner.rig.Get<IGetShopExternalService>().Invoke()).empty());
    // Gives the first rig's account a name and avatar, which the winner lookup below has to find
    // by user id.
    fake.rig.Await(fake.rig.Get<SetUserData>().Invoke("برنده", "Female_Modern_2"));
    const std::string winnerId = *fake.server.UserIdOf(fake.rig.deviceId);
    // The object holds nothing but the id. The name and avatar come from that account, and the
    // score, which is in neither place, comes out as 0.
    fake.server.SetServerObject("top-one-of-weekly-leaderboard", "top-one-of-weekly-leaderboard",
                                json{{"Id", winnerId}}.dump());
    const auto top = fake.rig.Await(fake.rig.Get<IGetTopOneOfWeeklyLeaderboard>().Invoke());
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top->DisplayName, "برنده");
    EXPECT_EQ(top->Avatar, "Female_Modern_2");
    EXPECT_EQ(top->Score, 0);
    EXPECT_FALSE(top->Username.empty());

    // No account has this id, and the lookup then yields no winner instead of an error.
    fake.server.SetServerObject("top-one-of-weekly-leaderboard", "top-one-of-weekly-leaderboard",
                                R"({"Id":"00000000-0000-4000-8000-00000000dead"})");
    EXPECT_FALSE(
        fake.rig.Await(fake.rig.Get<IGetTopOneOfWeeklyLeaderboard>().Invoke()).has_value());
}

TEST(Storage, AnAbuseReportNeedsAnOpponentAndEachIsItsOwnObject) {
    FakeServerRig fake;
    auto& report = fake.rig.Get<ReportChatAbuse>();
    // Without an opponent there is nobody to report, so the call throws before any write; the
    // request count of 0 confirms it.
    EXPECT_THROW(fake.rig.Await(report.Invoke("[text]بد")), std::runtime_error);
    EXPECT_EQ(fake.server.CountRequests("PUT /v2/storage"), 0);

    // Set by hand in place of a real match; this id becomes the SenderId of the reports.
    fake.handler.opponent = ApiUser{"00000000-0000-4000-8000-0000000000aa", "them", "", ""};
    fake.rig.Await(report.Invoke("[text]بد"));
    fake.rig.Await(report.Invoke("[text]بد"));
    // The same text was filed twice. Each report gets a UUID of its own as key, so the second does
    // not overwrite the first.
    const auto reports = fake.server.PlayerObjects(fake.rig.deviceId, "report-chat-abuse");
    ASSERT_EQ(reports.size(), 2u);
    for (const auto& [key, value] : reports) {
        EXPECT_TRUE(engine::StoredDeviceInfo::IsUuid(key)) << key;
        EXPECT_EQ(json::parse(value), (json{{"Message", "[text]بد"},
                                            {"SenderId", "00000000-0000-4000-8000-0000000000aa"}}));
    }

    fake.server.Answer("/v2/storage", 500, R"({"code":13,"message":"full"})");
    engine::LogCapture log;
    // Unlike the account update, a report that fails is both logged and thrown, so the caller can
    // tell that it was not filed.
    EXPECT_THROW(fake.rig.Await(report.Invoke("[text]x")), ApiError);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "The abuse report was not filed: full"));
}

}  // namespace
}  // namespace game
