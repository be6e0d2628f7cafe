/*
 * Drives the search for an online opponent with a scripted server and a simulated clock: open an
 * arena, press find, let time pass or raise a server event, then look at the menu, the server's
 * counters and the scene. A search can end in a human, in a bot once the wait is over, in a
 * failure message, or in nothing when the popup closes. The cases at the borders matter most: two
 * outcomes in one frame, a closed popup, and a second search while an earlier wait could still run
 * out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/UserMessages.h"
#include "game/front_end/PopupMessage.h"
#include "game/online_match/BotManager.h"
#include "game/online_match/FindingOpponentManager.h"
#include "game/online_match/MainMenuCheck.h"
#include "game/persistence/BotRepository.h"
#include "tests/game/online_match/MatchRig.h"

namespace game::testing {
namespace {

// Counts the clip in the whole recorded history, so a test that expects three ticks also fails
// when a second countdown adds its own.
int Plays(MatchRig& rig, const std::string& clip) {
    const auto history = rig.test.audio().History();
    return static_cast<int>(std::count_if(history.begin(), history.end(),
                                          [&](const auto& play) { return play.clip == clip; }));
}

bool InMatch(MatchRig& rig) {
    return rig.SceneName() == OnlineGameplayScene::kName;
}

TEST(SearchTest, NobodyInTheFirstArenasMeansABotAfterTheWait) {
    for (const int arena : {1, 2}) {
        MatchRig rig;
        rig.OpenArena(arena);
        rig.PressFind();
        EXPECT_EQ(rig.Server().matchmaking, std::vector<int>{arena});
        EXPECT_EQ(rig.Server().uploads, 1) << "the snapshot goes up before the search";
        EXPECT_FALSE(rig.Search().findingOpponentButton->ActiveSelf());
        EXPECT_TRUE(rig.Search().loadingBar->ActiveSelf());

        // One second before the end the search must still be on. The further 1.5 seconds pass the
        // end by half a second, and by then the match has been left once.
        rig.test.Advance(FindingOpponentManager::kWaitSeconds - 1);
        EXPECT_EQ(rig.Server().leaves, 0);
        rig.test.Advance(1.5);
        EXPECT_EQ(rig.Server().leaves, 1);
        ASSERT_TRUE(rig.test.RunUntil([&] { return rig.Search().isMatchFound; }));
        EXPECT_TRUE(rig.Project().Resolve<BotManager>().IsPlayWithBot);
        const auto& bot = rig.Project().Resolve<BotRepository>();
        const auto& opponent = rig.Project().Resolve<OnlineGameRepository>();
        // The bot's name and level go into the same repository that holds a human opponent, so the
        // match scene can read either in the same way.
        EXPECT_EQ(opponent.DisplayName, bot.Name);
        EXPECT_FALSE(opponent.DisplayName.empty());
        EXPECT_EQ(opponent.LevelNumber, bot.LevelId);
        EXPECT_GE(opponent.LevelNumber, arena == 1 ? BotRepository::kFirstArenaLevelFrom
                                                   : BotRepository::kOtherArenaLevelFrom);
        EXPECT_EQ(rig.Search().OpponentNickname->GetText(), bot.Name);

        ASSERT_TRUE(rig.test.RunUntil([&] { return InMatch(rig); }, 400)) << arena;
        EXPECT_TRUE(rig.Project().Resolve<BotManager>().IsPlayWithBot);
        EXPECT_TRUE(GameMode::IsOnLine());
    }
}

TEST(SearchTest, NobodyInTheThirdArenaMeansTheFailureMessageAndNoBot) {
    MatchRig rig;
    rig.OpenArena(3);
    rig.PressFind();
    // Five seconds past the wait that brings a bot in the first two arenas, nothing has happened
    // here. The next step adds the difference between the two waits, which makes the total the
    // third arena's wait plus 5 seconds.
    rig.test.Advance(FindingOpponentManager::kWaitSeconds + 5, 0.1);
    EXPECT_EQ(rig.Server().leaves, 0);
    EXPECT_FALSE(rig.Search().isMatchFound);
    rig.test.Advance(
        FindingOpponentManager::kThirdArenaWaitSeconds - FindingOpponentManager::kWaitSeconds, 0.1);
    EXPECT_EQ(rig.Server().leaves, 1);
    EXPECT_TRUE(rig.Search().findingOpponentButton->ActiveSelf());
    EXPECT_FALSE(rig.Search().loadingBar->ActiveSelf());
    rig.test.Advance(0.5);
    EXPECT_EQ(rig.Project().Resolve<PopupMessage>().messageText->GetText(),
              UserMessages::FAILED_FINDING_OPPONENT);
    // Ten more seconds show that no bot turns up late, after the search has already failed.
    rig.test.Advance(10, 0.1);
    EXPECT_FALSE(rig.Search().isMatchFound);
    EXPECT_FALSE(rig.Project().Resolve<BotManager>().IsPlayWithBot);
}

TEST(SearchTest, AHumanFoundCountsDownThreeTicksThenTheMatchAndTheWaitEndsQuietly) {
    MatchRig rig;
    rig.OpenArena(1);
    rig.PressFind();
    rig.test.Advance(5);
    rig.Server().MatchFound("سارا", "Female_Modern_1", 321);
    rig.test.StepFrames(2);
    ASSERT_TRUE(rig.Search().isMatchFound);
    EXPECT_TRUE(rig.Search().popupArenaDetail->forbidClosing);
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i) {
        // The text is read before its second passes, which gives 3, 2, 1. Reading it after the
        // step would miss the 3.
        texts.push_back(rig.Search().countdownToStartGame->GetText());
        rig.test.Advance(1);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"3 ثانیه تا شروع بازی", "2 ثانیه تا شروع بازی",
                                               "1 ثانیه تا شروع بازی"}));
    EXPECT_EQ(Plays(rig, "BattleNetTick"), 3);
    ASSERT_TRUE(rig.test.RunUntil([&] { return InMatch(rig); }, 200));
    EXPECT_EQ(rig.Project().Resolve<OnlineGameRepository>().LevelNumber, 321);
    EXPECT_FALSE(rig.Project().Resolve<BotManager>().IsPlayWithBot);
    // The clock runs on inside the match, so that a wait left over from the menu would run out
    // here and show up as a leave.
    rig.test.Advance(40, 0.1);
    EXPECT_EQ(rig.Server().leaves, 0) << "the wait ended with the menu, without a bot";
    EXPECT_EQ(rig.Panel()._name->GetText(), "سارا");
}

TEST(SearchTest, AHumanHeardInTheFrameTheWaitEndsIsTheOnlyStart) {
    struct Case {
        double heardAfter;  // seconds after the wait ends
        bool human;
    };
    // With 0 the human is heard in the very frame the wait ends and must win over the bot. With
    // 0.5 the bot has already been taken, so the late human must change nothing: no new name, no
    // second countdown.
    for (const Case c : {Case{0, true}, Case{0.5, false}}) {
        MatchRig rig;
        rig.OpenArena(1);
        // The wait starts in the frame of the press.
        const double start = rig.runtime.Time().time;
        rig.PressFind();
        bool heard = false;
        // Between the frame's dispatch and its tasks, as a socket thread could.
        rig.runtime.AddPhaseHandler(engine::FramePhase::Input, [&] {
            // Half a frame is taken off the due time so that rounding in the summed clock cannot
            // push the event into the next frame, which would test a different order. The flag
            // makes the event fire once.
            if (!heard && rig.runtime.Time().time >= start + FindingOpponentManager::kWaitSeconds +
                                                         c.heardAfter -
                                                         engine::testing::TestRuntime::kFrame / 2) {
                heard = true;
                rig.Server().MatchFound("سارا", "Female_Modern_1", 321);
            }
        });
        ASSERT_TRUE(rig.test.RunUntil([&] { return InMatch(rig); }, 3000)) << c.heardAfter;
        const auto& opponent = rig.Project().Resolve<OnlineGameRepository>();
        EXPECT_EQ(opponent.DisplayName == "سارا", c.human) << c.heardAfter;
        EXPECT_EQ(rig.Project().Resolve<BotManager>().IsPlayWithBot, !c.human) << c.heardAfter;
        // A bot costs one leave, since the server's queue has to be given up first; a human costs
        // none.
        EXPECT_EQ(rig.Server().leaves, c.human ? 0 : 1) << c.heardAfter;
        EXPECT_EQ(Plays(rig, "BattleNetTick"), 3) << "one countdown";
    }
}

TEST(SearchTest, ClosingThePopupEndsTheSearchButNotTheCountdown) {
    MatchRig rig;
    PopupArenaDetail& popup = rig.OpenArena(1);
    rig.PressFind();
    rig.test.Advance(5);
    // The close is started without being awaited, and the second of frames that follows carries it
    // out.
    popup.Close(true).Forget();
    rig.test.Advance(1);
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(rig.Server().leaves, 1);
    rig.test.Advance(40, 0.1);
    EXPECT_FALSE(rig.Search().isMatchFound) << "no bot behind a closed popup";
    EXPECT_FALSE(InMatch(rig));

    // A new search on the same rig shows that the closed one leaves nothing behind that blocks it.
    // This time a human is found at once.
    PopupArenaDetail& again = rig.OpenArena(1);
    rig.PressFind();
    rig.Server().MatchFound("سارا", "Female_Modern_1", 321);
    rig.test.StepFrames(2);
    // Once the countdown runs, closing is refused: the popup stays open, the error sound plays
    // once and the match still starts.
    again.Close(true).Forget();
    rig.test.StepFrames(2);
    EXPECT_TRUE(again.IsOpened);
    EXPECT_EQ(Plays(rig, "Error"), 1);
    EXPECT_TRUE(rig.test.RunUntil([&] { return InMatch(rig); }, 400));
}

TEST(SearchTest, ASecondSearchReplacesTheFirstAndClosingStillEndsBoth) {
    MatchRig rig;
    PopupArenaDetail& popup = rig.OpenArena(1);
    rig.PressFind();
    rig.test.Advance(5);
    // The failure gives the button back about 5 seconds after the first press, and the second
    // press follows at about 10. The two waits would end at different times, so after the close
    // the clock runs 60 seconds to show that neither brings a bot.
    rig.Server().MatchmakingFails();
    rig.test.StepFrames(2);
    EXPECT_TRUE(rig.Search().findingOpponentButton->ActiveSelf());
    rig.test.Advance(5);
    rig.PressFind();
    EXPECT_EQ(rig.Server().matchmaking.size(), 2u);
    rig.test.Advance(5);
    popup.Close(true).Forget();
    rig.test.Advance(60, 0.1);
    EXPECT_FALSE(rig.Search().isMatchFound);
    EXPECT_FALSE(rig.Project().Resolve<BotManager>().IsPlayWithBot);
    EXPECT_FALSE(InMatch(rig));
}

TEST(SearchTest, AnUpdateDueOrAFailedCheckComesBeforeAnyRequest) {
    struct Case {
        bool force;
        bool fails;
        bool searched;
    };
    for (const Case c :
         {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        MatchRig rig;
        rig.Server().update.forceUpdate = c.force;
        // The third case has an update that is not forced: its popup opens, yet the search goes
        // ahead. A forced update or a failed check stops before the matchmaking request and leaves
        // the find button visible.
        rig.Server().update.update = !c.fails;
        rig.Server().updateCheckFails = c.fails;
        rig.OpenArena(1);
        rig.PressFind();
        rig.test.Advance(1);
        EXPECT_EQ(rig.Server().matchmaking.empty(), !c.searched);
        EXPECT_EQ(rig.Search().findingOpponentButton->ActiveSelf(), !c.searched);
        EXPECT_EQ(rig.Project().Resolve<PopupForceUpdate>().IsOpened, c.force);
        EXPECT_EQ(rig.Project().Resolve<PopupUpdate>().IsOpened, !c.fails && !c.force);
    }
}

TEST(SearchTest, AnOpponentLeavingDuringTheCountdownStopsIt) {
    MatchRig rig;
    rig.OpenArena(1);
    rig.PressFind();
    rig.test.Advance(2);
    rig.Server().MatchFound("سارا", "Female_Modern_1", 321);
    rig.test.Advance(1);
    // One second of the countdown is gone and two remain, so the 5 seconds that follow would be
    // enough to enter the match if it were still running.
    rig.Server().OpponentLeaves();
    rig.test.Advance(5);
    EXPECT_FALSE(InMatch(rig));
    EXPECT_FALSE(rig.Search().isMatchFound);
    // The lock set for the countdown has to be lifted with it, or the player could not leave the
    // popup.
    EXPECT_FALSE(rig.Search().popupArenaDetail->forbidClosing);
    EXPECT_TRUE(rig.Search().findingOpponentButton->ActiveSelf());
}

TEST(SearchTest, BackFromAMatchTheMenuReopensTheArenaOnce) {
    MatchRig rig;
    // Asks for the arena to be reopened on the next load of the main menu. The request is good for
    // one load: after it the check answers false, and a second load leaves the popup closed.
    MainMenuCheck::ShouldLoadArena();
    rig.runtime.LoadScene("MainMenu");
    rig.test.Advance(1);
    EXPECT_TRUE(rig.runtime.FindObjectOfType<PopupArenaDetail>(true)->IsOpened);
    EXPECT_FALSE(MainMenuCheck::ShouldLoadArenaDetail());
    rig.runtime.LoadScene("MainMenu");
    rig.test.Advance(1);
    EXPECT_FALSE(rig.runtime.FindObjectOfType<PopupArenaDetail>(true)->IsOpened);
}

}  // namespace
}  // namespace game::testing
