/*
 * Plays matches against the bot in simulated time and watches the opponent's bar, which rises by
 * one share for each answer the bot gives. The tests cover the schedule itself, the way from a
 * search without an answer to the bot's win, and the three cases in which no bot may act: the
 * player has won, the scene is left, or the opponent is human. The run's rates and the number of
 * played matches show how a match was counted, and the server's list shows that nothing was sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/online_match/BotManager.h"
#include "game/online_match/FindingOpponentManager.h"
#include "game/persistence/BotRepository.h"
#include "tests/game/online_match/MatchRig.h"

namespace game::testing {
namespace {

// Steps until the bot's bar moves (or the limit passes); the seconds it took.
double UntilTheBotMoves(MatchRig& rig, double limit) {
    const float before = rig.OpponentBar();
    const double start = rig.runtime.Time().time;
    // The result is not looked at. If the bar never moves, the whole wait is returned and fails
    // the caller's upper bound.
    rig.test.RunUntil([&] { return rig.OpponentBar() != before; },
                      static_cast<int>(limit / engine::testing::TestRuntime::kFrame), 0.1);
    return rig.runtime.Time().time - start;
}

TEST(BotMatchTest, TheBotAnswersOnItsScheduleAndWinsWhenItHasThemAll) {
    MatchRig rig;
    rig.Open({.level = rig.LevelWithAnswers(5), .bot = true});
    double total = 0;
    for (int step = 1; step <= 5; ++step) {
        const double waited = UntilTheBotMoves(rig, 30);
        total += waited;
        // The bar is looked at once per 0.1 second step, so a measured wait can be off by a step
        // or so; 0.2 allows for that.
        EXPECT_GE(waited, Opponent::kBotStepFrom - 0.2) << step;
        EXPECT_LT(waited, Opponent::kBotStepEnd + 0.2) << step;
        EXPECT_FLOAT_EQ(rig.OpponentBar(), step / 5.0f);
    }
    // Over five answers, 35 and 120 seconds come to 7 and 24 seconds each on average. One second
    // of slack covers the added-up step errors.
    EXPECT_GE(total, 35 - 1);
    EXPECT_LE(total, 120 + 1);
    rig.test.StepFrames(2);
    EXPECT_TRUE(rig.DefeatShown());
    EXPECT_EQ(rig.Run().LoseRate, 1);
    EXPECT_TRUE(rig.Server().sent.empty()) << "nothing is sent to a bot";
}

TEST(BotMatchTest, FromAnUnansweredSearchToTheBotsWin) {
    MatchRig rig;
    rig.OpenArena(1);
    rig.PressFind();
    // Half a second past the wait, so the search has run out with nobody found.
    rig.test.Advance(FindingOpponentManager::kWaitSeconds + 0.5);
    ASSERT_TRUE(rig.test.RunUntil([&] { return rig.InMatch(); }, 400));
    rig.test.StepFrames(10);
    const std::string bot = rig.Project().Resolve<BotRepository>().Name;
    EXPECT_EQ(rig.Panel()._name->GetText(), bot);
    const int answers = rig.Counter().AnswersLength();
    ASSERT_GT(answers, 0);
    // The limit counts steps of 0.1 second, ten to a second. It allows the slowest pace for each
    // answer and ten steps more: three answers give 30 times kBotStepEnd plus 10.
    ASSERT_TRUE(rig.test.RunUntil([&] { return rig.DefeatShown(); },
                                  answers * Opponent::kBotStepEnd * 10 + 10, 0.1));
    EXPECT_FLOAT_EQ(rig.OpponentBar(), 1.0f);
    EXPECT_EQ(rig.Run().LoseRate, 1);
    EXPECT_EQ(rig.Played(), 1);
    EXPECT_TRUE(rig.Server().sent.empty());
}

TEST(BotMatchTest, TheBotStopsWhenThePlayerHasWon) {
    MatchRig rig;
    rig.Open({.level = rig.LevelWithAnswers(3), .bot = true});
    rig.SolveAll();
    ASSERT_TRUE(rig.test.RunUntil([&] { return rig.VictoryShown(); }, 300));
    EXPECT_TRUE(rig.Server().sent.empty());
    const float bar = rig.OpponentBar();
    // Five answers take at most about 120 seconds, so a schedule still running for these three
    // would have filled the bar within 200.
    rig.test.Advance(200, 0.1);
    EXPECT_FLOAT_EQ(rig.OpponentBar(), bar);
    EXPECT_FALSE(rig.DefeatShown());
    EXPECT_EQ(rig.Run().WinRate, 1);
    EXPECT_EQ(rig.Run().LoseRate, 0);
    EXPECT_EQ(rig.Played(), 1);
}

TEST(BotMatchTest, LeavingTheSceneEndsTheScheduleAndTheBotFlag) {
    MatchRig rig;
    rig.Open({.level = rig.LevelWithAnswers(5), .bot = true});
    // Five answers take at least about 35 seconds, so the scene is left with the schedule still
    // under way.
    rig.test.Advance(3);
    rig.runtime.LoadScene("MainMenu");
    rig.test.StepFrames(2);
    EXPECT_FALSE(rig.Project().Resolve<BotManager>().IsPlayWithBot);
    rig.test.Advance(200, 0.1);
    // A match that is left early counts neither as lost nor as played, even after the time in
    // which the bot would have won.
    EXPECT_EQ(rig.Run().LoseRate, 0);
    EXPECT_EQ(rig.Played(), 0);
}

TEST(BotMatchTest, AHumanMatchRunsNoBot) {
    MatchRig rig;
    rig.Open({.level = rig.LevelWithAnswers(3)});
    rig.test.Advance(200, 0.1);
    EXPECT_FLOAT_EQ(rig.OpponentBar(), 0);
    EXPECT_FALSE(rig.DefeatShown());
}

}  // namespace
}  // namespace game::testing
