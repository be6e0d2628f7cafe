/*
 * Exercises the server's stored data through the client's own services: cloud saves, configuration
 * objects, abuse reports, public profiles and leaderboard records. Each test makes fresh players,
 * performs a write or takes the module's configuration as the expected value, and reads the result
 * back through a session. Several tests use two players, because what matters there is what one
 * account can see of another. The first service call of a player can stand in for an explicit
 * LogIn, after which the handler's current session supplies the user id.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/AppInfo.h"
#include "game/game_server/ApiErrors.h"
#include "game/game_server/ServerRecords.h"
#include "game/game_server/UpdateVersions.h"
#include "tests/game/game_server/online/OnlineRig.h"

namespace game {
namespace {

using nlohmann::json;
using testing::ModuleConfiguration;
using testing::Online;

// A whole snapshot as the upload writes it.
json Snapshot() {
    // Other tests rely on these values: the Zub of 1520 is searched for as text in a public reply,
    // OfflineWord 42 comes back as the offline level, and of the two glory halls just Champion is
    // selected. The nickname holds quotes and Persian letters, so escaping and encoding are tested
    // on the way.
    return json::parse(R"({
        "Zub": 1520, "Gem": 7, "OfflineWord": 42, "OfflineSudoku": 3, "OnlineBox": 1, "OnlinePlay": 9,
        "Arena1Done": 1, "Arena2Done": 0, "Arena3Done": 0, "Arena1Win": 5, "Arena2Win": 0, "Arena3Win": 0,
        "Arena1Lose": 4, "Arena2Lose": 0, "Arena3Lose": 0, "LevelOrder": 2,
        "BoughtAvatars": ["Male_Modern_1", "Female_Classic_3"], "OwnedAvatar": "Female_Classic_3",
        "NickName": "مریم \"گل\"", "IsUsedInstagram": true, "IsUsedTelegram": false, "IsUsedRubika": false,
        "WordGameProgress": "[1,2,3,7]",
        "GloryHalls": [{"Id": "Scholar", "Target": 10, "Status": "Completed"},
                       {"Id": "Champion", "Target": 3, "Status": "Selected"}],
        "QuestProgression": ["win-online-3", "play-offline-10"], "IsRatedApp": false,
        "CurrentArenaProgressions": [{"Index": 1, "WinRate": 5, "LoseRate": 4, "IsActive": true}]
    })");
}

TEST_F(Online, TheCloudSaveReadsBackAsWritten) {
    auto player = Player();
    player->Await(player->Get<ServerDataWriter>().Invoke("data", Snapshot()));
    EXPECT_EQ(player->Await(player->Get<ServerDataReader>().Invoke("data")), Snapshot());
    // A key that was never written is an empty optional, not an error.
    EXPECT_EQ(player->Await(player->Get<ServerDataReader>().Invoke("never-written")), std::nullopt);

    // Nobody else reads it.
    auto other = Player();
    // No LogIn came before this; the awaited calls above have left the session that is
    // dereferenced here.
    const ApiSession owner = *player->handler.CurrentSession();
    const ApiSession stranger = LogIn(*other);
    // The id names the owner's object exactly, yet the read made with the stranger's session
    // yields an empty list instead of throwing.
    std::vector<StorageObjectId> ids{{"player-prefs", "data", owner.userId}};
    auto read = other->handler.Client->ReadStorageObjects(stranger, ids);
    EXPECT_TRUE(other->Await(std::move(read)).empty());
}

TEST_F(Online, TheConfigurationObjectsAreReadAsTheModuleStoredThem) {
    const json stored = ModuleConfiguration();
    auto player = Player();
    const std::string version = player->rt.runtime().Services().Get<engine::AppInfo>().version;

    const ShouldForceUpdate::Result update =
        player->Await(player->Get<ShouldForceUpdate>().Invoke());
    // The expected answers are worked out from the stored object and this build's own version, so
    // the test holds whatever versions the configuration names.
    const ForceUpdate force = ForceUpdate::FromJson(stored.at("force-update"));
    EXPECT_EQ(update.forceUpdate, IsForcedUpdate(version, force.VersionsToUpdate));
    EXPECT_EQ(update.update, ShouldOptionalUpdate(version, force.LastVersion));

    const auto shop = player->Await(player->Get<IGetShopExternalService>().Invoke());
    const auto expectedShop = *ShopDto::FromJson(stored.at("shop")).Items;
    // The sizes must match before the loop indexes both lists.
    ASSERT_EQ(shop.size(), expectedShop.size());
    for (std::size_t i = 0; i < shop.size(); ++i) {
        EXPECT_EQ(shop[i].Sku, expectedShop[i].Sku);
        EXPECT_EQ(shop[i].Title, expectedShop[i].Title);
        EXPECT_EQ(shop[i].Icon, expectedShop[i].Icon);
        EXPECT_EQ(shop[i].PriceWithoutDiscount, expectedShop[i].PriceWithoutDiscount);
        EXPECT_EQ(shop[i].DiscountPercentage, expectedShop[i].DiscountPercentage);
        EXPECT_EQ(shop[i].PriceWithDiscount, expectedShop[i].PriceWithDiscount);
        EXPECT_EQ(shop[i].ZubEarning, expectedShop[i].ZubEarning);
    }

    EXPECT_EQ(player->Await(player->Get<IGetAdminMessagesExternalService>().Invoke()),
              AdminMessagesDto::FromJson(stored.at("admin-messages"))
                  .Messages.value_or(std::vector<std::string>{}));

    // Last week's winner: as stored, then one an operator names.
    const std::string storedWinner =
        TopOneStorageObjectDto::FromJson(stored.at("top-one-of-weekly-leaderboard")).Id;
    // An empty stored Id stands for "no winner" and must come out as an empty optional.
    const auto top = player->Await(player->Get<IGetTopOneOfWeeklyLeaderboard>().Invoke());
    EXPECT_EQ(top.has_value(), !storedWinner.empty());

    auto winner = Player();
    // The display name and avatar have to be set before the winner is named, since the lookup is
    // expected to return them along with the username.
    winner->Await(winner->Get<SetUserData>().Invoke("قهرمان هفته", "Male_Modern_1"));
    const ApiSession winnerSession = *winner->handler.CurrentSession();
    engine::testing::OnlineConsole console(player->rt, player->Net(), *server_);
    console.WriteServerObject("top-one-of-weekly-leaderboard", "top-one-of-weekly-leaderboard",
                              json{{"Id", winnerSession.userId}});
    const auto named = player->Await(player->Get<IGetTopOneOfWeeklyLeaderboard>().Invoke());
    // The stored object is put back before the assertions: a failed ASSERT leaves the test at
    // once, and the server would keep this test's winner.
    console.WriteServerObject("top-one-of-weekly-leaderboard", "top-one-of-weekly-leaderboard",
                              stored.at("top-one-of-weekly-leaderboard"));
    ASSERT_TRUE(named.has_value());
    EXPECT_EQ(named->Username, winnerSession.username);
    EXPECT_EQ(named->DisplayName, "قهرمان هفته");
    EXPECT_EQ(named->Avatar, "Male_Modern_1");
}

TEST_F(Online, AnAbuseReportIsWrittenAboutTheOpponent) {
    auto reporter = Player();
    auto opponent = Player();
    const ApiSession them = LogIn(*opponent);
    const ApiSession me = LogIn(*reporter);
    // The report takes no user id; the person reported comes from the handler's opponent, so this
    // must be set first.
    reporter->handler.opponent = ApiUser{them.userId, them.username, "", ""};
    reporter->Await(reporter->Get<ReportChatAbuse>().Invoke("[text]حرف بد"));

    // The reporter's own objects of the collection, as the server lists them.
    engine::net::HttpRequest list;
    // Read over plain HTTP with the reporter's own token, so the check does not depend on the
    // client's storage calls.
    list.url =
        server_->HttpBase() + "/v2/storage/report-chat-abuse?user_id=" + me.userId + "&limit=10";
    list.headers = {{"Authorization", "Bearer " + me.token}};
    const engine::net::HttpResponse listed =
        reporter->Await(reporter->Net().Fetch(reporter->rt.scheduler(), list));
    ASSERT_EQ(listed.status, 200) << listed.body;
    const json objects = json::parse(listed.body).at("objects");
    ASSERT_EQ(objects.size(), 1u);
    // The server returns the value as a string that itself holds JSON, hence the second parse.
    // SenderId is the opponent, the sender of the reported message, not the reporter.
    EXPECT_EQ(json::parse(objects[0].at("value").get<std::string>()),
              (json{{"Message", "[text]حرف بد"}, {"SenderId", them.userId}}));
}

TEST_F(Online, TheProfileFunctionGivesOnlyThePublicFieldsOfSavedPlayers) {
    auto saved = Player();
    saved->Await(saved->Get<ServerDataWriter>().Invoke("data", Snapshot()));
    const ApiSession savedSession = *saved->handler.CurrentSession();
    auto asking = Player();
    const ApiSession session = LogIn(*asking);
    auto& client = *asking->handler.Client;

    // Two ids are asked for but one profile is expected: a player without a save is left out of
    // the answer instead of being returned empty.
    const std::string request = UserProfilesDto::RequestFor(
        {savedSession.userId, session.userId});  // the asker saved nothing
    const std::string payload = asking->Await(client.Rpc(session, "get_users_profile", request));
    EXPECT_EQ(payload.find("1520"), std::string::npos)
        << "a private field left the server: " << payload;
    EXPECT_EQ(payload.find("BoughtAvatars"), std::string::npos) << payload;
    const UserProfilesDto profiles = UserProfilesDto::FromJson(json::parse(payload));
    ASSERT_EQ(profiles.Users.size(), 1u);
    const UserProfileDto& profile = profiles.Users[0];
    EXPECT_EQ(profile.UserId, savedSession.userId);
    EXPECT_EQ(profile.Nickname, "مریم \"گل\"");
    EXPECT_EQ(profile.OfflineLevel, 42);
    EXPECT_EQ(profile.OwnedAvatar, "Female_Classic_3");
    // The snapshot also has the completed Scholar hall; the profile carries the selected one
    // alone.
    ASSERT_TRUE(profile.SelectedGloryHall.has_value());
    EXPECT_EQ(profile.SelectedGloryHall->Id, "Champion");
    EXPECT_EQ(profile.SelectedGloryHall->Target, 3);

    // An empty request is valid and gives an empty list, unlike the two refused requests below.
    EXPECT_EQ(
        asking->Await(client.Rpc(session, "get_users_profile", UserProfilesDto::RequestFor({}))),
        R"({"Users":[]})");
    // The list repeats one id 101 times, so it is refused for its length although it names a
    // single player.
    std::vector<std::string> tooMany(101, savedSession.userId);
    // Caught by hand rather than with EXPECT_THROW because the status code matters too;
    // ADD_FAILURE covers the case where nothing is thrown.
    try {
        asking->Await(
            client.Rpc(session, "get_users_profile", UserProfilesDto::RequestFor(tooMany)));
        ADD_FAILURE() << "101 ids were taken";
    } catch (const ApiError& error) {
        EXPECT_EQ(error.StatusCode(), 400);
    }
    try {
        asking->Await(client.Rpc(session, "get_users_profile", R"({"user_ids":["x'; drop"]})"));
        ADD_FAILURE() << "an id that is not one was taken";
    } catch (const ApiError& error) {
        EXPECT_EQ(error.StatusCode(), 400);
    }
}

TEST_F(Online, LeaderboardRecordsAddUpAndListWithTheirOwner) {
    auto player = Player();
    const ApiSession session = LogIn(*player);
    auto& client = *player->handler.Client;
    // The player is new, so two increments of 1 must give a score of 2, and numScore counts the
    // two writes.
    for (int i = 0; i < 2; ++i)
        player->Await(client.WriteLeaderboardRecord(session, "weekly-leaderboard", 1, 0,
                                                    LeaderboardOperator::Increment));
    const auto records =
        player->Await(client.ListLeaderboardRecords(session, "weekly-leaderboard", 100));
    const auto own =
        std::find_if(records.begin(), records.end(),
                     [&](const ApiLeaderboardRecord& r) { return r.ownerId == session.userId; });
    // Must hold before own is dereferenced below.
    ASSERT_NE(own, records.end());
    EXPECT_EQ(own->score, 2);
    EXPECT_EQ(own->numScore, 2);
    EXPECT_EQ(own->username, session.username);
    // Other players may have records on the same board, so the exact place is not fixed; ranks
    // start at 1.
    EXPECT_GE(own->rank, 1);
}

}  // namespace
}  // namespace game
