/*
 * Checks on a real game server that the wins of several players reach both the main and the weekly
 * board, in order and joined with each player's profile. Two players save a snapshot and a third
 * only logs in, each submits a different number of wins, and the second then loads both boards.
 * RowsOf cuts a board down to these three, since other players may have rows there too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/game_server/online/OnlineRig.h"

namespace game {
namespace {

using testing::HandlerRig;
using testing::Online;

// What a board says about one player, as the screen would show it.
struct Shown {
    std::string username;
    std::optional<std::string> displayName;
    std::optional<std::string> avatar;
    int score = 0;
    bool isOwn = false;
    std::optional<std::string> title;
    bool operator==(const Shown&) const = default;
};

// The rows of these players, in the board's order; fails when any is missing.
std::vector<Shown> RowsOf(const std::vector<LeaderboardRow>& rows,
                          const std::vector<std::string>& usernames) {
    std::vector<Shown> shown;
    int lastIndex = 0;
    for (const LeaderboardRow& row : rows) {
        // Checked on each row before the filter, so the numbering must run 1, 2, 3 through the
        // whole board, not just through the wanted players.
        EXPECT_EQ(row.index, ++lastIndex) << "rows are numbered in the server's order";
        if (std::find(usernames.begin(), usernames.end(), row.username) != usernames.end())
            shown.push_back({row.username, row.displayName, row.avatar, row.score, row.isOwn,
                             row.gloryHallNameType});
    }
    EXPECT_EQ(shown.size(), usernames.size()) << "a player's row is missing";
    return shown;
}

TEST_F(Online, WinsOfThreePlayersShowInBothBoardsInOrderWithTheirProfiles) {
    auto first = Player();
    auto second = Player();
    auto third = Player();
    // The third has never saved a snapshot: the server has no profile for them.
    first->Await(first->Get<ServerDataWriter>().Invoke(
        "data", {{"NickName", "قهرمان"},
                 {"OwnedAvatar", "Female_Classic_3"},
                 {"GloryHalls", {{{"Id", "OnlineWin"}, {"Target", 10}, {"Status", "Selected"}}}}}));
    second->Await(second->Get<ServerDataWriter>().Invoke(
        "data", {{"NickName", "دومی"}, {"OwnedAvatar", "Male_Modern_1"}}));
    LogIn(*third);

    const std::pair<HandlerRig*, int> wins[] = {
        {third.get(), 1}, {second.get(), 2}, {first.get(), 3}};
    // Each call adds one win, so three calls give a score of 3. The lowest score goes in first, so
    // the expected order cannot come from the order of submission.
    for (const auto& [player, count] : wins) {
        for (int i = 0; i < count; ++i)
            player->Await(player->Get<SubmitScoreToLeaderboard>().Invoke());
    }
    const std::vector<std::string> names{first->handler.CurrentSession()->username,
                                         second->handler.CurrentSession()->username,
                                         third->handler.CurrentSession()->username};
    // Only the second row is marked as own, because the second player loads the boards. The title
    // is the Id of the glory hall whose Status is Selected; the second player saved none.
    const std::vector<Shown> expected{
        {names[0], "قهرمان", "Female_Classic_3", 3, false, "OnlineWin"},
        {names[1], "دومی", "Male_Modern_1", 2, true, std::nullopt},
        {names[2], std::nullopt, std::nullopt, 1, false, std::nullopt},
    };

    const auto main = second->Await(second->Get<LoadLeaderboard>().Invoke());
    const auto weekly = second->Await(second->Get<LoadWeeklyLeaderboard>().Invoke());
    ASSERT_TRUE(main);
    ASSERT_TRUE(weekly) << "a player without a profile must not empty the weekly board";
    EXPECT_EQ(RowsOf(*main, names), expected);
    EXPECT_EQ(RowsOf(*weekly, names), expected);
    ASSERT_TRUE(main->size() <= 100);
}

}  // namespace
}  // namespace game
