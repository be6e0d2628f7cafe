/*
 * Brings matches to an end in different ways and checks the popup shown, the wins, losses and
 * played matches recorded, and the requests to leave the server. Each case starts with its own
 * MatchRig, opens a level chosen by its number of answers, causes the ending and steps the phone
 * until the handlers have run. The rule behind most expectations is that a match is decided once:
 * whatever comes after the decision must not alter its result. Several tests therefore go on
 * acting after the end and compare the records again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ESceneNames.h"
#include "game/core/UserMessages.h"
#include "game/economy/RateUsHistory.h"
#include "game/front_end/PopupConfirm.h"
#include "game/online_match/BtnExitOnlineGame.h"
#include "game/online_match/MainMenuCheck.h"
#include "game/online_match/OnlineGameplayPauseManager.h"
#include "tests/game/online_match/MatchRig.h"

namespace game::testing {
namespace {

// Clicks a button by its hierarchy path. A failed ASSERT returns from this helper alone, so the
// calling test carries on with its own expectations.
void Press(MatchRig& rig, const std::string& path) {
    engine::GameObject* object = rig.runtime.FindObject(path);
    ASSERT_NE(object, nullptr) << path;
    // Invoke bypasses the screen, so it would also work on a hidden button; this check makes sure
    // the player could have reached it.
    ASSERT_TRUE(object->ActiveInHierarchy()) << path;
    object->GetComponent<engine::Button>()->OnClick().Invoke();
    rig.test.StepFrames(2);
}

void Exit(MatchRig& rig) {
    engine::GameObject* exit = rig.runtime.FindObject("PopupCanvas/PopupOnlineVictory/Hull/Exit");
    ASSERT_NE(exit, nullptr);
    // Calls the component's action directly, without looking at whether the exit button is active.
    exit->GetComponent<BtnExitOnlineGame>()->ClickAction();
    rig.test.StepFrames(2);
}

// Nine seconds away keeps the match and eleven forfeits it, whether by pause or by focus loss. A
// forfeit shows the defeat and leaves the server once, yet adds neither a loss nor a played match.
TEST(MatchEndingsTest, AwayMoreThanTenSecondsForfeitsWithoutARecordedLoss) {
    struct Case {
        bool pause;  // else a focus loss
        double away;
        bool forfeited;
    };
    for (const Case c : {Case{true, 9, false}, Case{true, 11, true}, Case{false, 11, true}}) {
        MatchRig rig;
        rig.Open({.level = rig.LevelWithAnswers(4)});
        if (c.pause)
            rig.runtime.SetApplicationPause(true);
        else
            rig.runtime.SetApplicationFocus(false);
        // The absence has to pass between the two notifications, as its length is what the cases
        // vary.
        rig.test.Advance(c.away);
        if (c.pause)
            rig.runtime.SetApplicationPause(false);
        else
            rig.runtime.SetApplicationFocus(true);
        // Gives the return two frames to take effect before the popups are read.
        rig.test.StepFrames(2);
        EXPECT_EQ(rig.DefeatShown(), c.forfeited) << c.away;
        EXPECT_EQ(rig.Server().leaves, c.forfeited ? 1 : 0) << c.away;
        EXPECT_EQ(rig.Run().LoseRate, 0) << c.away;
        EXPECT_EQ(rig.Played(), 0) << c.away;
        if (c.forfeited) {
            // The match is over: the grid completed now is no victory.
            rig.Grid().ShowAllCells();
            // Time enough for a victory to appear if one were coming; checking at once would prove
            // little.
            rig.test.Advance(3);
            EXPECT_FALSE(rig.VictoryShown());
            EXPECT_EQ(rig.Run().WinRate, 0);
        }
    }
}

// The main menu after a match opens the arena's detail again.
bool ArenaReopens(MatchRig& rig) {
    // Waits on both conditions, since the popup object may not exist yet while the menu is still
    // loading.
    return rig.test.RunUntil(
        [&] {
            // The search can come up empty in the first frames, hence the null test before
            // IsOpened is read.
            auto* detail = rig.runtime.FindObjectOfType<PopupArenaDetail>(true);
            return detail != nullptr && detail->IsOpened;
        },
        300);
}

// The back key in a match: a question first, then a loss; once the match is
// over its result stands and leaving adds nothing.
TEST(MatchEndingsTest, TheBackKeyLeavesAsALossAfterTheQuestionAndAddsNothingAfterTheEnd) {
    {
        MatchRig rig;
        rig.Open({.level = rig.LevelWithAnswers(4)});
        auto& confirm = rig.Project().Resolve<PopupConfirm>();
        rig.test.PressBack();
        ASSERT_TRUE(rig.test.RunUntil([&] { return confirm.IsOpened; }, 60));
        EXPECT_EQ(confirm.Message(), UserMessages::ARE_U_SURE_TO_LEAVE_ONLINE_GAME);
        // Declining must leave no trace: the match goes on and Played stays 0, so the later count
        // of 1 comes from the second, confirmed question.
        confirm.Answer(false);
        rig.test.Advance(1);
        EXPECT_TRUE(rig.InMatch()) << "declining keeps the match";
        EXPECT_EQ(rig.Played(), 0);

        rig.test.PressBack();
        ASSERT_TRUE(rig.test.RunUntil([&] { return confirm.IsOpened; }, 60));
        confirm.Answer(true);
        ASSERT_TRUE(rig.test.RunUntil([&] { return rig.SceneName() == "MainMenu"; }, 600));
        EXPECT_EQ(rig.Run().LoseRate, 1);
        EXPECT_EQ(rig.Played(), 1);
        EXPECT_EQ(ProgressionManager::Get(Progression::DAILY_PLAYING_ONLINE), 1);
        // At least one request is enough here; the exact number is not part of this test.
        EXPECT_GE(rig.Server().leaves, 1);
        EXPECT_TRUE(ArenaReopens(rig));
    }
    {
        // A second rig in its own block, so the first phone and its loss are gone before this one
        // is built.
        MatchRig rig;
        rig.Open({.level = rig.LevelWithAnswers(3)});
        rig.Grid().ShowAllCells();
        ASSERT_TRUE(rig.test.RunUntil([&] { return rig.VictoryShown(); }, 300));
        rig.test.Advance(1);
        // A copy taken after the win. Comparing the whole value later catches a changed win count
        // as well as an added loss.
        const ArenaProgress run = rig.Run();
        EXPECT_EQ(run.WinRate, 1);
        // The key leaves at once: no question, no loss.
        rig.test.PressBack();
        ASSERT_TRUE(rig.test.RunUntil([&] { return rig.SceneName() == "MainMenu"; }, 600));
        // An open question here would mean that the key had been treated as in a running match.
        EXPECT_FALSE(rig.Project().Resolve<PopupConfirm>().IsOpened);
        EXPECT_EQ(rig.Run(), run);
        EXPECT_EQ(rig.Played(), 1);
        EXPECT_TRUE(ArenaReopens(rig));
    }
}

TEST(MatchEndingsTest, AVictoryIsNotTakenBackByTimeAway) {
    MatchRig rig;
    rig.Open({.level = rig.LevelWithAnswers(3)});
    rig.Grid().ShowAllCells();
    ASSERT_TRUE(rig.test.RunUntil([&] { return rig.VictoryShown(); }, 300));
    rig.runtime.SetApplicationPause(true);
    // Twenty seconds is well past the absence that forfeits a running match, so only the earlier
    // victory can prevent the defeat.
    rig.test.Advance(20);
    rig.runtime.SetApplicationPause(false);
    rig.test.StepFrames(2);
    EXPECT_FALSE(rig.DefeatShown());
}

TEST(MatchEndingsTest, ThreeSecondsWithoutNetworkLoseTheMatchOnThePlayersPress) {
    MatchRig rig;
    rig.Open({.level = rig.LevelWithAnswers(4)});
    auto& network = rig.test.reachability();
    // Lost for 2.9 s, back for a frame, lost again for 2.9 s: the count restarts.
    network.Set(engine::NetworkReachability::NotReachable);
    // The two outages add up to 5.75 seconds, but neither reaches three, so the popup must stay
    // closed.
    rig.test.Advance(2.9);
    network.Set(engine::NetworkReachability::ViaLocalArea);
    // A single frame with the network back is enough to restart the count.
    rig.test.Step();
    network.Set(engine::NetworkReachability::NotReachable);
    rig.test.Advance(2.85);
    EXPECT_FALSE(rig.Disconnection().IsOpened);

    // Brings the second outage to 2.85 + 0.5 = 3.35 seconds, past the limit of three.
    rig.test.Advance(0.5);
    ASSERT_TRUE(rig.Disconnection().IsOpened);
    // The server is left when the popup opens, before any press; the loss is recorded later.
    EXPECT_EQ(rig.Server().leaves, 1);
    EXPECT_EQ(rig.Disconnection().msg->GetText(),
              PopupDisconnectionOfOtherPlayer::kSelfDisconnected);
    // After the player's own disconnection there is no victory to claim, so that button must be
    // hidden.
    EXPECT_FALSE(rig.Disconnection().victoryButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(rig.Run().LoseRate, 0) << "recorded when the player presses";

    rig.test.Advance(1);
    Press(rig, "PopupCanvas/PopupDisconnectionOfOtherPlayer/Hull/Defeat");
    EXPECT_TRUE(rig.DefeatShown());
    EXPECT_EQ(rig.Run().LoseRate, 1);
    EXPECT_EQ(rig.Played(), 1);
    // Once per match.
    rig.test.Advance(5);
    EXPECT_EQ(rig.Server().leaves, 1);
}

TEST(MatchEndingsTest, TheOpponentLeavingMidMatchGivesTheWinOnThePlayersPress) {
    MatchRig rig;
    rig.Open({.level = rig.LevelWithAnswers(4)});
    // One of four answers is solved, so the match is under way and neither side has finished.
    rig.SolveOne();
    rig.Server().OpponentLeaves();
    rig.test.StepFrames(3);
    ASSERT_TRUE(rig.Disconnection().IsOpened);
    EXPECT_EQ(rig.Disconnection().msg->GetText(), PopupDisconnectionOfOtherPlayer::kOpponentLeft);
    EXPECT_FALSE(rig.Disconnection().defeatButton->GetGameObject().ActiveSelf());
    // The win is not credited by the opponent's leaving itself; it waits for the press below.
    EXPECT_EQ(rig.Run().WinRate, 0);

    rig.test.Advance(1);
    Press(rig, "PopupCanvas/PopupDisconnectionOfOtherPlayer/Hull/Victory");
    EXPECT_TRUE(rig.VictoryShown());
    EXPECT_EQ(rig.Run().WinRate, 1);
    EXPECT_EQ(rig.Server().scores, 1);
    EXPECT_EQ(rig.Played(), 1);
}

// Covers both ways of deciding a match, as a leave arriving afterwards must neither open the popup
// nor count a second match.
TEST(MatchEndingsTest, TheOpponentLeavingAfterTheMatchIsDecidedChangesNothing) {
    struct Case {
        const char* decidedBy;
    };
    for (const Case c : {Case{"player"}, Case{"opponent"}}) {
        MatchRig rig;
        rig.Open({.level = rig.LevelWithAnswers(3)});
        if (std::string(c.decidedBy) == "player") {
            rig.Grid().ShowAllCells();
            ASSERT_TRUE(rig.test.RunUntil([&] { return rig.VictoryShown(); }, 300));
        } else {
            // Three equals the level's number of answers, so this count completes the opponent's
            // grid and decides the match.
            rig.Server().OpponentSends(3);
            rig.test.StepFrames(2);
        }
        rig.Server().OpponentLeaves();
        rig.test.Advance(1);
        EXPECT_FALSE(rig.Disconnection().IsOpened) << c.decidedBy;
        EXPECT_EQ(rig.Played(), 1) << c.decidedBy;
    }
}

TEST(MatchEndingsTest, AnOpponentLeaveHeardByAnEarlierMatchSceneDoesNothing) {
    MatchRig rig;
    rig.Open({.level = rig.LevelWithAnswers(3)});
    // Leaves the match without finishing it. The fake still holds the listeners that scene
    // registered.
    rig.runtime.LoadScene("MainMenu");
    rig.test.StepFrames(2);
    // Both events now reach listeners whose scene is gone; they must neither crash nor record a
    // match.
    rig.Server().OpponentLeaves();
    rig.Server().OpponentSends(2);
    rig.test.StepFrames(2);
    EXPECT_EQ(rig.Played(), 0);
}

TEST(MatchEndingsTest, ExitGoesToTheMainMenuWhichReopensTheArenaAfterTheRateOffer) {
    MatchRig rig;
    // The tenth finished level brings the rate-us offer at the first exit.
    rig.test.prefs().SetInt(RateUsHistory::popupRateCountPrefKey,
                            RateUsHistory::kLevelsBetweenOffers - 1);
    rig.Open({.level = rig.LevelWithAnswers(3)});
    rig.Grid().ShowAllCells();
    ASSERT_TRUE(rig.test.RunUntil([&] { return rig.VictoryShown(); }, 300));
    // Cleared by hand so that a true value at the end can only have been set by the exit.
    MainMenuCheck::ShouldLoadArenaDetail() = false;

    // The first exit is used up by the rate offer: the match scene stays and the menu flag is
    // still false.
    Exit(rig);
    EXPECT_EQ(rig.runtime.ActiveScene()->Name(), OnlineGameplayScene::kName);
    EXPECT_FALSE(MainMenuCheck::ShouldLoadArenaDetail());

    // With the offer already made, the same button now leaves and asks the menu to reopen the
    // arena.
    Exit(rig);
    ASSERT_TRUE(rig.test.RunUntil(
        [&] { return rig.runtime.ActiveScene()->Name() == ToString(ESceneNames::MainMenu); }));
    EXPECT_TRUE(MainMenuCheck::ShouldLoadArenaDetail());
}

}  // namespace
}  // namespace game::testing
