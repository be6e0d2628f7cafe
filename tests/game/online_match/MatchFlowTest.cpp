/*
 * Follows matches from the first swipe to the result, with a fake server playing the opponent.
 * Solved answers go out as running counts, while the opponent's counts come in, move the bar and
 * can end the match. Between the two sits the offer, which opens at one hidden answer and reveals
 * the rest for a price. The tests also check that a finished match ignores later counts, and that
 * any requested level number ends up as a level the content has.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Utf8.h"
#include "game/core/Progression.h"
#include "game/online_match/OnlineLevelLoader.h"
#include "tests/game/online_match/MatchRig.h"

namespace game::testing {
namespace {

TEST(MatchFlowTest, EachAnswerIsSentAndTheFullGridWinsOnce) {
    MatchRig rig;
    rig.Open({.level = rig.LevelWithAnswers(4)});
    // Confirms the setup: the counts 1 to 4 below make sense only with four answers.
    ASSERT_EQ(rig.Counter().AnswersLength(), 4);

    rig.SolveOne();
    rig.SolveOne();
    EXPECT_EQ(rig.Server().sent, (std::vector<int>{1, 2}));
    EXPECT_FALSE(rig.Offer().IsOpened);
    rig.SolveOne();
    EXPECT_TRUE(rig.Offer().IsOpened) << "one answer left opens the offer";
    rig.test.Advance(1);
    // The task is not awaited; the Advance after it gives the closing time to finish before the
    // last swipe.
    rig.Offer().Close(false).Forget();
    rig.test.Advance(1);

    rig.SolveOne();
    ASSERT_TRUE(rig.test.RunUntil([&] { return rig.VictoryShown(); }, 300));
    EXPECT_EQ(rig.Server().sent, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(rig.Played(), 1);
    EXPECT_EQ(rig.Run().WinRate, 1);
    EXPECT_EQ(rig.Server().scores, 1);
    EXPECT_EQ(rig.Server().leaves, 0) << "the last count needs time to reach the opponent";
    // The extra 0.1 second steps past the delay, so the check does not hang on the exact frame.
    rig.test.Advance(OnlinePlayerCorrectCounter::kLeaveAfterVictorySeconds + 0.1);
    EXPECT_EQ(rig.Server().leaves, 1);

    // The opponent's completing count, arriving after the victory, changes nothing.
    rig.Server().OpponentSends(4);
    rig.test.StepFrames(3);
    EXPECT_FALSE(rig.DefeatShown());
    EXPECT_EQ(rig.Played(), 1);
    EXPECT_EQ(rig.Run().LoseRate, 0);
    EXPECT_EQ(rig.Run().WinRate, 1);
}

TEST(MatchFlowTest, TheOpponentsCountsMoveTheBarClampedAndOnlyUp) {
    MatchRig rig;
    rig.Open({.level = rig.LevelWithAnswers(4)});
    struct Case {
        int received;
        float bar;
    };
    // Below zero is nothing; a lower count than the last is stale; above the
    // answers is the full bar, and the defeat.
    for (const Case c : {Case{-3, 0.0f}, Case{2, 0.5f}, Case{1, 0.5f}, Case{3, 0.75f}}) {
        rig.Server().OpponentSends(c.received);
        rig.test.StepFrames(2);
        EXPECT_FLOAT_EQ(rig.OpponentBar(), c.bar) << c.received;
        EXPECT_FALSE(rig.DefeatShown()) << c.received;
    }
    // Nine is limited to the four answers, so the bar reads 1.0 and not 2.25.
    rig.Server().OpponentSends(9);
    rig.test.StepFrames(2);
    EXPECT_FLOAT_EQ(rig.OpponentBar(), 1.0f);
    EXPECT_TRUE(rig.DefeatShown());
    EXPECT_EQ(rig.Server().leaves, 1);
    EXPECT_EQ(rig.Run().LoseRate, 1);

    // A second completing count, then the player's grid: one ending only.
    rig.Server().OpponentSends(4);
    rig.test.StepFrames(2);
    // Filling the player's grid after the defeat must not add a win to the loss already recorded.
    rig.Grid().ShowAllCells();
    rig.test.Advance(3);
    EXPECT_FALSE(rig.VictoryShown());
    EXPECT_EQ(rig.Played(), 1);
    EXPECT_EQ(rig.Run().LoseRate, 1);
    EXPECT_EQ(rig.Run().WinRate, 0);
}

TEST(MatchFlowTest, AcceptingTheOfferSpendsItsPriceAndRevealsTheGrid) {
    struct Case {
        bool yes;
        int zub;
        int zubAfter;
        bool won;
    };
    // 150 is just enough and leaves 0, 149 is one short and stays untouched, and declining with
    // 400 costs nothing.
    for (const Case c :
         {Case{true, 150, 0, true}, Case{true, 149, 149, false}, Case{false, 400, 400, false}}) {
        MatchRig rig(c.zub);
        rig.Open({.level = rig.LevelWithAnswers(3)});
        // Two of three answers solved leaves one hidden, the point at which the offer opens.
        rig.SolveOne();
        rig.SolveOne();
        ASSERT_TRUE(rig.test.RunUntil([&] { return rig.Offer().GetGameObject().ActiveSelf(); }));
        rig.test.Advance(1);
        engine::GameObject* button =
            rig.runtime.FindObject(c.yes ? "PopupCanvas/PopupOnlineSuggestion/Hull/Yes"
                                         : "PopupCanvas/PopupOnlineSuggestion/Hull/No");
        ASSERT_NE(button, nullptr);
        button->GetComponent<BtnActOnPopupOnlineSuggestion>()->ClickAction();
        rig.test.Advance(3);
        EXPECT_EQ(rig.Zub().Quantity(), c.zubAfter) << c.zub;
        EXPECT_EQ(rig.VictoryShown(), c.won) << c.zub;
        // A win reveals the last answer; otherwise the one that was hidden before the offer still
        // is.
        EXPECT_EQ(rig.Hidden(), c.won ? 0 : 1) << c.zub;
        EXPECT_FALSE(rig.Offer().IsOpened) << "either button closes the offer";
    }
}

TEST(MatchFlowTest, TheOfferClosesWhenTheMatchEndsUnderIt) {
    MatchRig rig;
    rig.Open({.level = rig.LevelWithAnswers(3)});
    rig.SolveOne();
    rig.SolveOne();
    rig.test.Advance(1);
    ASSERT_TRUE(rig.Offer().IsOpened);
    // The opponent finishes all three answers while the offer is still open on the player's
    // screen.
    rig.Server().OpponentSends(3);
    rig.test.Advance(1);
    EXPECT_TRUE(rig.DefeatShown());
    EXPECT_FALSE(rig.Offer().IsOpened);
}

TEST(MatchFlowTest, TheMatchLevelComesFromTheContentUnmappedAndInRange) {
    struct Case {
        int number;
        int count;
        int level;
    };
    // Numbers outside the content wrap round: 1200 - 900 = 300 and -1 + 900 = 899. Zero is the
    // exception: the same sum would give 900, but level 1 is expected.
    for (const Case c : {Case{0, 900, 1}, Case{1, 900, 1}, Case{900, 900, 900}, Case{901, 900, 1},
                         Case{1200, 900, 300}, Case{-1, 900, 899}}) {
        EXPECT_EQ(OnlineLevelLoader::LevelInContent(c.number, c.count), c.level) << c.number;
    }

    {
        MatchRig rig;
        rig.Open({.level = 0});
        EXPECT_EQ(rig.Project().Resolve<OnlineGameRepository>().LevelNumber, 1)
            << "0 is stored as 1";
        std::vector<std::u32string> answers;
        // Answers are compared as a set of words, not by position: the grid may hold them in
        // another order, so both lists are sorted first.
        for (const LineWord* word : rig.Grid().LineWords())
            answers.push_back(word->answer);
        std::vector<std::u32string> stored;
        const auto first = rig.Levels().GetById(1);
        for (const std::string& answer : *first)
            stored.push_back(engine::DecodeUtf8(answer));
        // The stored answers are UTF-8 and the grid's are UTF-32, hence the decoding above.
        std::sort(answers.begin(), answers.end());
        std::sort(stored.begin(), stored.end());
        EXPECT_EQ(answers, stored);
    }
    MatchRig far;
    // One past the last level wraps to level 1, like 901 of 900 above, and the log has to mention
    // it.
    far.Open({.level = far.Levels().LevelCount() + 1});
    EXPECT_EQ(far.Counter().AnswersLength(), static_cast<int>(far.Levels().GetById(1)->size()));
    EXPECT_TRUE(far.test.log().Contains("is not in the content"));
}

}  // namespace
}  // namespace game::testing
