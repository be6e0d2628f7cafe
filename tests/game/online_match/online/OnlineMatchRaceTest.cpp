/*
 * Plays a whole race between two phones through the server: both search, meet on one level, solve
 * at different speeds, and one wins. Along the way it checks that each side's progress reaches the
 * other's bar, that victory and defeat appear on the right phones, and that the winner's point is
 * on the main and the weekly board. The phones share one process, so the one being used is made
 * current first, and what depends on both is awaited by running them together.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/GameRuntime.h"
#include "game/core/server/LoadLeaderboard.h"
#include "game/core/server/LoadWeeklyLeaderboard.h"
#include "tests/game/online_match/online/OnlinePhones.h"

namespace game::testing {
namespace {

const std::filesystem::path kScreenshots = std::filesystem::path(QUOREL_BUILD_DIR) / "screenshots";

// The row of a board that the predicate picks, asked again until the point
// has reached the board.
std::optional<LeaderboardRow> FindRow(MatchRig& phone, bool weekly,
                                      const std::function<bool(const LeaderboardRow&)>& pick) {
    // Up to 20 loads with a quarter of a second between them, about 5 seconds of game time in all.
    // A load that fails counts as an empty board and is tried again; when no row is ever picked
    // the result is empty.
    for (int attempt = 0; attempt < 20; ++attempt) {
        phone.MakeCurrent();
        auto rows = weekly ? phone.Await(phone.Project().Resolve<LoadWeeklyLeaderboard>().Invoke())
                           : phone.Await(phone.Project().Resolve<LoadLeaderboard>().Invoke());
        for (const LeaderboardRow& row : rows.value_or(std::vector<LeaderboardRow>{})) {
            if (pick(row))
                return row;
        }
        phone.test.Advance(0.25);
    }
    return std::nullopt;
}

TEST_F(Online, TwoPhonesRaceOnOneLevelAndTheFasterWinsWithItsPointOnBothBoards) {
    auto fast = Phone("آرش", "Male_Modern_1");
    auto slow = Phone("نیلوفر", "Female_Modern_2");
    const std::vector<MatchRig*> both{fast.get(), slow.get()};
    for (MatchRig* phone : both) {
        phone->MakeCurrent();
        phone->OpenArena(1);
        phone->PressFind();
    }
    ASSERT_TRUE(Together(
        both, [&] { return ReadyToPlay(*fast) && ReadyToPlay(*slow); }, std::chrono::seconds(25)))
        << "the two phones were not matched before the bot would come";
    for (MatchRig* phone : both) {
        phone->MakeCurrent();
        EXPECT_FALSE(phone->Project().Resolve<BotManager>().IsPlayWithBot);
    }
    fast->MakeCurrent();
    const int level = fast->Project().Resolve<OnlineGameRepository>().LevelNumber;
    EXPECT_EQ(fast->Panel()._name->GetText(), "نیلوفر");
    const int answers = fast->Counter().AnswersLength();
    // The faster phone solves two answers before the bars are compared and must not have finished
    // by then, so two would be too few.
    ASSERT_GE(answers, 3);
    slow->MakeCurrent();
    EXPECT_EQ(slow->Project().Resolve<OnlineGameRepository>().LevelNumber, level);
    EXPECT_EQ(slow->Panel()._name->GetText(), "آرش");
    EXPECT_EQ(slow->Counter().AnswersLength(), answers);

    // Each side's bar follows the other's answers.
    slow->SolveOne();
    fast->MakeCurrent();
    fast->SolveOne();
    fast->SolveOne();
    // The bars cross over: with 4 answers the fast phone shows 0.25 for the other's one answer,
    // and the slow phone 0.5 for the other's two.
    ASSERT_TRUE(Together(both, [&] {
        return fast->OpponentBarAsCurrent() == 1.0f / answers &&
               slow->OpponentBarAsCurrent() == 2.0f / answers;
    })) << "the progress did not cross";
    // The answers' cells land and the praise fades before the picture.
    Together(
        both, [] { return false; }, std::chrono::seconds(3));
    fast->MakeCurrent();
    ASSERT_TRUE(fast->test.RenderToPng(kScreenshots / "online-match.png"));

    // The faster one completes the grid.
    while (fast->Hidden() > 0) {
        fast->MakeCurrent();
        // An offer popup can come up between answers and is closed before solving goes on. Half a
        // second lets it finish opening, and two frames let the close take effect.
        if (fast->Offer().IsOpened) {
            fast->test.Advance(0.5);
            fast->Offer().Close(false).Forget();
            fast->test.StepFrames(2);
        }
        fast->SolveOne();
    }
    ASSERT_TRUE(Together(both, [&] {
        return fast->VictoryShownAsCurrent() && slow->DefeatShownAsCurrent();
    })) << "the race was not decided on both phones";
    slow->MakeCurrent();
    // The loser's bar for its opponent has to be full, so the last answer crossed over as well and
    // not just the result.
    EXPECT_FLOAT_EQ(slow->OpponentBar(), 1.0f);
    EXPECT_EQ(slow->Run().LoseRate, 1);
    EXPECT_EQ(slow->Run().WinRate, 0);
    EXPECT_FALSE(slow->VictoryShown());
    fast->MakeCurrent();
    EXPECT_EQ(fast->Run().WinRate, 1);
    EXPECT_FALSE(fast->DefeatShown());

    // The winner's point is on the main board and on the weekly one, as both phones see them.
    for (const bool weekly : {false, true}) {
        const char* board = weekly ? "weekly" : "main";
        const auto own =
            FindRow(*fast, weekly, [](const LeaderboardRow& row) { return row.isOwn; });
        ASSERT_TRUE(own.has_value()) << board;
        EXPECT_EQ(own->score, 1) << board;
        EXPECT_EQ(own->displayName, std::optional<std::string>("آرش")) << board;
        // The row is looked up by the username read on the winner's phone, which makes sure that
        // both phones mean the same player. There it must not be marked as the viewer's own.
        const auto seen = FindRow(*slow, weekly, [&](const LeaderboardRow& row) {
            return row.username == own->username;
        });
        ASSERT_TRUE(seen.has_value()) << board;
        EXPECT_EQ(seen->score, 1) << board;
        EXPECT_FALSE(seen->isOwn) << board;
        // Here the expected result is no row, so the search goes through all 20 tries, and a point
        // that reached the board late would still be noticed.
        EXPECT_FALSE(FindRow(*slow, weekly, [](const LeaderboardRow& row) { return row.isOwn; }))
            << "the loser has no point on the " << board << " board";
    }
}

}  // namespace
}  // namespace game::testing
