/*
 * Plays the Sudoku scene through simulated taps and checks what the player would see, hear and
 * find saved. Each test builds its own SudokuRig, opens a level with Start and then moves game
 * time on by hand, so a state is read at a chosen moment after an action. Moves arrive as taps,
 * while the board model, lamps, timer, wallets and preferences are read back directly. Where only
 * the last move matters, the earlier cells are filled straight in the model. One test also starts
 * a second game from a copy of the first one's data folder.
 */
#include <gtest/gtest.h>

#include <climits>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UserMessages.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/economy/PopupShop.h"
#include "game/economy/XpManager.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/PopupMessage.h"
#include "game/persistence/SudokuLevelRepository.h"
#include "game/sudoku/SudokuColors.h"
#include "game/word_game/PopupOfflineVictory.h"
#include "tests/game/sudoku/SudokuRig.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

using testing::SudokuRig;

// Adds up the differences of all four channels, so the tolerance is shared between them: one
// channel off by 0.015 still matches, four channels off by 0.01 each add up to 0.04 and do not.
bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) <
           0.02f;
}
bool Shown(const engine::Component& component) {
    return component.GetGameObject().ActiveInHierarchy();
}

// Walks the selection from nothing to a, to b, and back to nothing. Colours are compared only
// after 0.2 s of game time, by when the old cell must be back at its own initial colour and the
// new one highlighted.
TEST(SudokuBoardInputTest, TappingTheSelectedCellAgainDeselectsIt) {
    SudokuRig s;
    s.Start();
    const int a = s.EmptyCells()[0];
    const int b = s.EmptyCells()[1];
    s.TapCell(a);
    s.test.Advance(0.2);
    EXPECT_EQ(SelectedCellManager::Ins()->SelectedIndex(), a);
    EXPECT_TRUE(Near(s.Cell(a).Background->GetColor(), SudokuColors::Highlight));

    s.TapCell(b);
    s.test.Advance(0.2);
    EXPECT_EQ(SelectedCellManager::Ins()->SelectedIndex(), b);
    EXPECT_TRUE(Near(s.Cell(a).Background->GetColor(), s.Cell(a).initialColor));

    s.TapCell(b);
    s.test.Advance(0.2);
    EXPECT_EQ(SelectedCellManager::Ins()->SelectedIndex(), std::nullopt);
    EXPECT_FALSE(s.Cell(b).isSelected);
    EXPECT_TRUE(Near(s.Cell(b).Background->GetColor(), s.Cell(b).initialColor));
}

// The comparison runs both ways: cells holding the digit, the tapped one included, must be
// highlighted, and the rest must not be.
TEST(SudokuBoardInputTest, SelectingAGivenDigitHighlightsTheSameDigits) {
    SudokuRig s;
    s.Start();
    const int given = s.GivenCell();
    const char digit = s.Model().Current(given);
    s.TapCell(given);
    s.test.Advance(0.2);
    for (int i = 0; i < SudokuBoard::kCellCount; ++i) {
        const bool same = s.Model().Current(i) == digit;
        EXPECT_EQ(Near(s.Cell(i).Background->GetColor(), SudokuColors::Highlight), same) << i;
    }
}

TEST(SudokuBoardInputTest, RightGuessIsFixedSavedAndTurnsGreenForASecond) {
    SudokuRig s;
    s.Start();
    const int cell = s.EmptyCells()[0];
    s.Guess(cell, s.Model().Answer(cell));
    EXPECT_FALSE(s.Model().IsVariable(cell));
    // The save is checked before any further time is advanced, so it has to come with the guess
    // itself and not with the end of the green second.
    EXPECT_EQ(s.SavedBoard(), s.Model().ProgressText());
    EXPECT_TRUE(s.Played("Match"));
    s.test.Advance(0.6);
    EXPECT_TRUE(Near(s.Cell(cell).RtlTextMeshPro->GetColor(), SudokuColors::RightDigit));
    // This makes 1.6 s since the guess in all: the digit was still green at 0.6 s and must be back
    // to the normal colour now.
    s.test.Advance(1.0);
    EXPECT_TRUE(Near(s.Cell(cell).RtlTextMeshPro->GetColor(), SudokuColors::Digit));
    EXPECT_EQ(s.Cell(cell).RtlTextMeshPro->GetText(), std::string(1, s.Model().Answer(cell)));

    // The eraser cannot take a solved digit back.
    s.TapCell(cell);
    s.Press(ItemNumber::kEraser);
    EXPECT_EQ(s.Model().Current(cell), s.Model().Answer(cell));
}

// Follows one wrong guess through its stages: the digit stands in the model and the pad is locked,
// after 1.0 s the model's cell is empty again, and by 1.6 s the text object is switched off and
// the pad takes digits once more.
TEST(SudokuBoardInputTest, WrongGuessLocksThePadAndFadesWithoutBeingSaved) {
    SudokuRig s;
    s.Start();
    const int wrongCell = s.EmptyCells()[0];
    const int other = s.EmptyCells()[1];
    s.Guess(wrongCell, s.WrongDigitFor(wrongCell));
    EXPECT_EQ(s.Model().Current(wrongCell), s.WrongDigitFor(wrongCell));
    EXPECT_EQ(s.LitLamps(), 1);
    EXPECT_EQ(s.Prefs().GetInt(SudokuRig::Repository::kWrongGuessCounterKey), 1);
    EXPECT_FALSE(SelectedCellManager::CanTryNum());

    // Within the lock another cell can be chosen, but no digit reaches it.
    s.Guess(other, s.Model().Answer(other));
    EXPECT_TRUE(s.Model().IsEmpty(other));

    s.test.Advance(1.0);
    EXPECT_TRUE(s.Model().IsEmpty(wrongCell));
    s.test.Advance(0.6);
    EXPECT_FALSE(s.Cell(wrongCell).RtlTextMeshPro->GetGameObject().ActiveSelf());
    EXPECT_EQ(s.SavedBoard(), "");  // never saved

    s.Press(s.Model().Answer(other));  // `other` is still selected
    EXPECT_EQ(s.Model().Current(other), s.Model().Answer(other));
}

// A given cell can be selected, but a digit pressed on it costs nothing: the cell keeps its digit
// and no lamp lights.
TEST(SudokuBoardInputTest, GivenCellsRefuseGuessesWithTheErrorSound) {
    SudokuRig s;
    s.Start();
    const int given = s.GivenCell();
    const char shown = s.Model().Current(given);
    s.Guess(given, s.WrongDigitFor(given));
    EXPECT_EQ(s.Model().Current(given), shown);
    EXPECT_TRUE(s.Played("Error"));
    EXPECT_EQ(s.LitLamps(), 0);
}

TEST(SudokuBoardInputTest, FillingTheLastCellOfADigitUsesItsKeyUp) {
    SudokuRig s;
    s.Start();
    const int last = s.EmptyCells()[0];
    const char digit = s.Model().Answer(last);
    // The list is built once, before the loop, so filling cells in the body does not change what
    // is being walked. It leaves `last` as the one empty cell whose answer is this digit.
    for (int i : s.EmptyCells()) {
        if (i != last && s.Model().Answer(i) == digit) {
            s.Model().Fill(i);
            s.Cell(i).Show().Forget();
        }
    }
    // One cell still needs the digit, so the key must stay usable until the guess below fills it.
    EXPECT_TRUE(s.Key(digit).IsUsable());
    s.Guess(last, digit);
    EXPECT_FALSE(s.Key(digit).IsUsable());
    EXPECT_TRUE(s.Key(ItemNumber::kEraser).IsUsable());

    s.test.audio();
    // Only sounds from this point on count. Played searches the whole history, so it could not
    // tell a new error sound from an earlier one.
    const std::size_t sounds = s.test.audio().History().size();
    // `last` is filled by now, so the first empty cell is another one, and its answer is a
    // different digit because the cells of this one are all taken.
    s.TapCell(s.EmptyCells()[0]);
    s.Press(digit);
    s.test.StepFrames(2);
    bool error = false;
    for (std::size_t i = sounds; i < s.test.audio().History().size(); ++i)
        error = error || s.test.audio().History()[i].clip == "Error";
    EXPECT_TRUE(error);
}

TEST(SudokuBoardInputTest, RestoredBoardComesBackFixedEmptyOrGivenAndTheTimeGoesOn) {
    SudokuRig s;
    s.Start();
    const int right = s.EmptyCells()[0];
    const int empty = s.EmptyCells()[1];
    std::string saved = s.Model().QuizText();
    // The progress text has one character per cell, so replacing one in the quiz text describes a
    // board with a single solved cell.
    saved[right] = s.Model().Answer(right);
    s.Prefs().SetString(SudokuRig::Repository::kProgressKey, saved);
    s.Prefs().SetInt(SudokuRig::Repository::kTimerKey, 64);
    s.Reload();

    EXPECT_EQ(s.Model().Current(right), s.Model().Answer(right));
    EXPECT_FALSE(s.Model().IsVariable(right));
    EXPECT_TRUE(s.Model().IsEmpty(empty));
    EXPECT_FALSE(s.Cell(empty).RtlTextMeshPro->GetGameObject().ActiveSelf());
    const int given = s.GivenCell();
    EXPECT_TRUE(Near(s.Cell(given).Background->GetColor(), SudokuColors::GivenCell));
    // A restored solved cell has the base colour of an empty cell, although it can no longer be
    // changed.
    EXPECT_TRUE(Near(s.Cell(right).initialColor, s.Cell(empty).initialColor));
    // The first second counts at once: 64 saved, 65 shown.
    EXPECT_EQ(s.Clock().Counter, 65);
    // 65 seconds are one full minute and 5 seconds.
    EXPECT_EQ(s.Clock().Sync->GetText(), "00:01:05");
}

// Plays both sides of the limit. Four wrong guesses leave the clock running and the saved slot in
// place; the fifth shows the defeat, stops the clock and removes the slot.
TEST(SudokuRulesPlayTest, TheFifthWrongGuessLosesTheLevelTheFourthDoesNot) {
    for (const int wrongs : {4, 5}) {
        SCOPED_TRACE(wrongs);
        SudokuRig s;
        s.Start();
        const int cell = s.EmptyCells()[0];
        for (int i = 0; i < wrongs; ++i) {
            s.Guess(cell, s.WrongDigitFor(cell));
            // Without the wait the next guess would meet the locked pad and not be counted. After
            // the last guess it also gives a loss the time to show its popup and clear the slot.
            s.WaitOutLock();
        }
        const bool lost = wrongs == 5;
        EXPECT_EQ(s.LitLamps(), wrongs);
        EXPECT_EQ(Shown(s.Defeat()), lost);
        EXPECT_EQ(s.Clock().shouldCount, !lost);
        EXPECT_EQ(s.Played("LosingOnline"), lost);
        // The loss cleared the saved slot (ten frames after it began).
        EXPECT_EQ(s.Prefs().HasKey(SudokuRig::Repository::kWrongGuessCounterKey), !lost);
        EXPECT_EQ(s.Prefs().HasKey(SudokuRig::Repository::kTimerKey), !lost);
    }
}

TEST(SudokuRulesPlayTest, ContinuingForExactlyTheCostKeepsTheBoardAndTheTimeSaved) {
    SudokuRig s;
    s.Start();
    const int solved = s.EmptyCells()[0];
    s.Guess(solved, s.Model().Answer(solved));
    // Exactly the price of continuing: the wallet ends at 0 here, while a balance of 99 is sent to
    // the shop in TooLittleForTheContinueOpensTheShop.
    s.Zub().Set(100);
    s.Lose();
    ASSERT_TRUE(Shown(s.Defeat()));
    // The loss must have removed the progress first, or the board found saved at the end could
    // simply be a leftover from before it.
    ASSERT_FALSE(s.Prefs().HasKey(SudokuRig::Repository::kProgressKey));
    const int stoppedAt = s.Clock().Counter;

    s.TapDefeatButton("ContinueByZub");
    EXPECT_EQ(s.Zub().Quantity(), 0);
    EXPECT_FALSE(Shown(s.Defeat()));
    EXPECT_EQ(s.LitLamps(), 0);
    EXPECT_EQ(s.Counter().Counter(), 0);
    EXPECT_TRUE(s.Clock().shouldCount);
    // The resumed timer counts its first second at once, as it does at a level's start.
    EXPECT_EQ(s.Clock().Counter, stoppedAt + 1);
    s.test.StepFrames(3);
    // Leaving now resumes the continued level, not the bare puzzle.
    EXPECT_EQ(s.SavedBoard(), s.Model().ProgressText());
    EXPECT_EQ(s.SavedBoard()[solved], s.Model().Answer(solved));
    // At least the time of the loss is required, not an exact second, since the clock is running
    // again.
    EXPECT_GE(s.Prefs().GetInt(SudokuRig::Repository::kTimerKey), stoppedAt);
}

TEST(SudokuRulesPlayTest, ReplayAfterADefeatStartsTheSameLevelAfresh) {
    SudokuRig s;
    s.Start(5, 5);
    const std::string quiz = s.Model().QuizText();
    const int solved = s.EmptyCells()[0];
    s.Guess(solved, s.Model().Answer(solved));
    s.Lose();
    // The board of the lost game reads empty once the replay has torn it down;
    // its address may well be reused by the new one.
    const engine::Ref<ListCell> lost(s.board);
    s.TapDefeatButton("Replay");
    ASSERT_TRUE(s.test.RunUntil([&] {
        ListCell* board = s.game.Find<ListCell>();
        // Three things must hold in turn: the lost board is gone, a board is found, and that board
        // has finished loading. Without the first, the search could end on the old board, which is
        // loaded too.
        return !lost && board != nullptr && board->IsLoaded();
    }));
    // Model and Cell go through the rig's pointer, which still names the destroyed board until it
    // is set here.
    s.board = s.game.Find<ListCell>();
    // The same wait as in Reload, so the lamps have read the saved wrong guesses before they are
    // counted.
    s.test.Advance(0.15);
    EXPECT_EQ(s.Model().ProgressText(), quiz);
    EXPECT_EQ(s.LitLamps(), 0);
    EXPECT_FALSE(Shown(s.Defeat()));
    EXPECT_LE(s.Clock().Counter, 2);
}

// With one unit less than the price nothing is spent. The shop opens while the defeat stays up and
// the five lamps stay lit.
TEST(SudokuRulesPlayTest, TooLittleForTheContinueOpensTheShop) {
    SudokuRig s;
    s.Start();
    s.Zub().Set(99);
    s.Lose();
    s.TapDefeatButton("ContinueByZub");
    s.test.Advance(0.5);
    EXPECT_EQ(s.Zub().Quantity(), 99);
    EXPECT_TRUE(s.game.Find<PopupShop>()->IsOpened);
    EXPECT_TRUE(Shown(s.Defeat()));
    EXPECT_EQ(s.LitLamps(), 5);
}

// The preference holds the number of the level last continued by an ad, and the offer is refused
// only when it equals the current level: 12 after 12 gets none, 13 after 12 gets one.
TEST(SudokuRulesPlayTest, AnAdContinuesALevelOnceByItsNumber) {
    const struct Case {
        int level;
        std::optional<int> continuedBefore;
        bool offered;
    } cases[] = {
        {12, std::nullopt, true},
        {12, 12, false},
        {13, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SudokuRig s;
        // Stored before the level is opened, so the scene starts with the earlier continue already
        // on record.
        if (c.continuedBefore)
            s.Prefs().SetInt(PopupOfflineSudokuDefeat::prefKey, *c.continuedBefore);
        s.Start(c.level, c.level);
        s.Lose();
        EXPECT_EQ(s.Defeat().continueByWatchingAdButton->ActiveSelf(), c.offered);
        // With the button hidden there is no ad to watch, so this case ends here.
        if (!c.offered)
            continue;
        s.TapDefeatButton("ContinueByAd");
        ASSERT_TRUE(s.test.RunUntil([&] { return !Shown(s.Defeat()); }, 600));
        EXPECT_EQ(s.Prefs().GetInt(PopupOfflineSudokuDefeat::prefKey), c.level);
        EXPECT_EQ(s.LitLamps(), 0);
        // Lost again on the same level: only the currency is offered now.
        s.Lose();
        EXPECT_FALSE(s.Defeat().continueByWatchingAdButton->ActiveSelf());
    }
}

TEST(SudokuRulesPlayTest, AFailedAdLeavesTheLevelLostWithAMessage) {
    SudokuRig s;
    s.Start();
    s.Lose();
    // The outcome has to be scripted before the tap that asks for the ad.
    s.test.ads().Script({engine::SimulatedAdNetwork::Outcome::RequestFails});
    s.TapDefeatButton("ContinueByAd");
    const PopupMessage* message = s.game.Find<PopupMessage>();
    ASSERT_TRUE(s.test.RunUntil([&] { return message->IsOpened; }, 600));
    EXPECT_EQ(message->messageText->GetText(), UserMessages::THERE_IS_A_PROBLEM_TRY_AGAIN_LATER);
    EXPECT_TRUE(Shown(s.Defeat()));
    EXPECT_EQ(s.LitLamps(), 5);
}

// A hint costs 20: a balance of 20 ends at 0 and 45 ends at 25, while 19 stays 19 and opens the
// shop instead. With nothing selected it goes to the first empty cell.
TEST(SudokuRulesPlayTest, HintFillsTheSelectedCellOrTheFirstEmptyOne) {
    const struct Case {
        const char* name;
        bool selectSecondEmpty;
        int balance;
        bool filled;
    } cases[] = {
        {"selected empty cell", true, 20, true},
        {"nothing selected", false, 45, true},
        {"too little currency", false, 19, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SudokuRig s;
        s.Start();
        s.Zub().Set(c.balance);
        // Taken before the hint, because a filled cell drops out of a list built later.
        const std::vector<int> empty = s.EmptyCells();
        const int target = c.selectSecondEmpty ? empty[1] : empty[0];
        if (c.selectSecondEmpty)
            s.TapCell(target);
        s.TapHint();
        s.test.Advance(0.5);
        EXPECT_EQ(s.Model().Current(target) == s.Model().Answer(target), c.filled);
        EXPECT_EQ(s.Zub().Quantity(), c.filled ? c.balance - 20 : c.balance);
        EXPECT_EQ(s.game.Find<PopupShop>()->IsOpened, !c.filled);
        if (c.filled) {
            EXPECT_FALSE(s.Model().IsVariable(target));
            EXPECT_EQ(s.SavedBoard(), s.Model().ProgressText());
        }
    }
}

// The wrong guess leaves its cell selected and the pad locked. A hint tapped at once must neither
// charge the wallet nor fill that cell.
TEST(SudokuRulesPlayTest, HintWaitsOutTheLockOnTheCellOfAWrongGuess) {
    SudokuRig s;
    s.Start();
    s.Zub().Set(100);
    const int cell = s.EmptyCells()[0];
    s.Guess(cell, s.WrongDigitFor(cell));
    s.TapHint();
    EXPECT_EQ(s.Zub().Quantity(), 100);
    EXPECT_NE(s.Model().Current(cell), s.Model().Answer(cell));
}

// A stored time of another type or at the top of its range: read as what it can
// be, and never carried past the top.
TEST(SudokuRulesPlayTest, AStoredTimeIsReadWithinItsRange) {
    const struct Case {
        const char* name;
        engine::PlayerPrefs::Value stored;
        int shown;  // the first second counts at once
    } cases[] = {
        {"text", std::string("64"), 65},
        {"negative", -30, 1},
        {"at the top", INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SudokuRig s;
        // The first start only brings up the game and its slot. The stored time is then replaced,
        // and the reload makes a new timer read it.
        s.Start();
        s.Prefs().Set(SudokuRig::Repository::kTimerKey, c.stored);
        s.Reload();
        EXPECT_EQ(s.Clock().Counter, c.shown);
        s.test.Advance(1.0);
        // At the top the counter must stand still. The sum is worked out only for the other cases,
        // so the test itself never computes INT_MAX + 1.
        EXPECT_EQ(s.Clock().Counter, c.shown == INT_MAX ? INT_MAX : c.shown + 1);
    }
}

// The count goes 1 at the start, 3 after two seconds, 4 at the resume and 7 after three more. If
// the loop from before the stop went on counting beside the new one, those three seconds would add
// about 6 and end near 10.
TEST(SudokuRulesPlayTest, TheTimerCountsAtOnceAndNeverTwiceASecond) {
    SudokuRig s;
    s.Start();
    Timer& timer = s.Clock();
    EXPECT_EQ(timer.Counter, 1);
    EXPECT_EQ(timer.Sync->GetText(), "00:00:01");
    s.test.Advance(2.0);
    EXPECT_EQ(timer.Counter, 3);
    // A continue within a second of a loss starts counting again while the
    // old loop still waits.
    timer.Stop();
    s.test.Advance(0.3);
    timer.Resume();
    EXPECT_EQ(timer.Counter, 4);
    s.test.Advance(3.0);
    EXPECT_EQ(timer.Counter, 7);
    EXPECT_EQ(s.Prefs().GetInt(SudokuRig::Repository::kTimerKey), 7);
}

// A win at the counter's own level pays 8, and level 100 adds 250 and 2 gems on top. Level 99 won
// while the counter stands at 100 is a replay and changes no wallet, counter or XP.
TEST(SudokuRulesPlayTest, WinningPaysOnlyTheNewestLevel) {
    const struct Case {
        int level;
        int counter;
        int zub;
        int gems;
    } cases[] = {
        {100, 100, 250 + 8, 2},
        {99, 99, 8, 0},
        {99, 100, 0, 0},  // replayed: no prize, the timer runs on, the slot stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SudokuRig s;
        s.Start(c.level, c.counter);
        s.Zub().Set(0);
        // Gems and XP are not reset as the Zub balance is, so they are compared with what the game
        // started with.
        const int gems = s.Gem().Quantity();
        const double xp = XpManager::Ins().GetQuantity();
        const double maxXp = XpManager::Ins().GetMaxXp();
        const std::vector<int> empty = s.EmptyCells();
        // Stops one short of the end, so the last cell is solved by a real guess, and that input
        // is what brings on the win.
        for (std::size_t i = 0; i + 1 < empty.size(); ++i) {
            s.Model().Fill(empty[i]);
            s.Cell(empty[i]).Show().Forget();
        }
        s.Guess(empty.back(), s.Model().Answer(empty.back()));
        s.test.StepFrames(12);
        const bool paid = c.level == c.counter;
        EXPECT_TRUE(s.board->isWon);
        EXPECT_TRUE(Shown(*s.game.Find<PopupOfflineVictory>()));
        EXPECT_TRUE(s.Played("Win"));
        EXPECT_EQ(s.Zub().Quantity(), c.zub);
        EXPECT_EQ(s.Gem().Quantity(), gems + c.gems);
        EXPECT_EQ(ProgressionManager::Get(Progression::OFFLINE_SUDOKU_LEVEL),
                  paid ? c.counter + 1 : c.counter);
        // The XP quantity alone cannot decide this: a gain that fills the bar may leave a smaller
        // quantity with a higher maximum. Either 10 more or a raised maximum therefore counts as a
        // gain.
        const bool gainedXp =
            XpManager::Ins().GetQuantity() == xp + 10 || XpManager::Ins().GetMaxXp() > maxXp;
        EXPECT_EQ(gainedXp, paid);
        EXPECT_EQ(s.Clock().shouldCount, !paid);
        EXPECT_EQ(s.Prefs().HasKey(SudokuRig::Repository::kProgressKey), !paid);
    }
}

// What a process killed in the frame of the win leaves: the next start has the
// whole win or none of it.
TEST(SudokuRulesPlayTest, AProcessKilledInTheFrameOfTheWinHasAllOfItOrNone) {
    // Declared outside the block so the copied folder outlives the first game, which is destroyed
    // at the end of the block before the second one starts.
    engine::testing::TempFolder snapshot;
    {
        // Preferences must be on disk, otherwise the copied data folder would lack them.
        SudokuRig s({.prefsOnDisk = true});
        s.Start();
        s.Zub().Set(0);
        s.test.Step();
        bool taken = false;
        s.game.runtime.AddPhaseHandler(engine::FramePhase::Animation, [&] {
            // The handler runs in later frames too. The flag keeps the copy to the first Animation
            // phase that sees the board won.
            if (taken || s.board == nullptr || !s.board->isWon)
                return;
            taken = true;
            std::filesystem::copy(s.test.dataFolder(), snapshot.path(),
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        });
        const std::vector<int> empty = s.EmptyCells();
        for (std::size_t i = 0; i + 1 < empty.size(); ++i) {
            s.Model().Fill(empty[i]);
            s.Cell(empty[i]).Show().Forget();
        }
        s.Guess(empty.back(), s.Model().Answer(empty.back()));
        // Without a copy taken at the win, the restart below would say nothing about it.
        ASSERT_TRUE(taken);
        EXPECT_EQ(s.Zub().Quantity(), 8);
    }
    testing::GameRig restarted({.prefsOnDisk = true, .startFrom = snapshot.path()});
    ASSERT_TRUE(restarted.Ready());
    const int counter = ProgressionManager::Get(Progression::OFFLINE_SUDOKU_LEVEL);
    const int zub = restarted.Resolve<ZubManager>().Quantity();
    // Counter and wallet must agree: 1 with 0 is no win, 2 with 8 is the whole win. A pair such as
    // 2 with 0 would mean that half of it was lost.
    EXPECT_TRUE((counter == 1 && zub == 0) || (counter == 2 && zub == 8))
        << "the counter says " << counter << ", the wallet holds " << zub;
}

TEST(SudokuSettingsTest, TheGearOpensTheSettingsWhichLeadBackToTheMap) {
    SudokuRig s;
    s.Start();
    s.test.Tap(s.game.runtime.ActiveScene()->Find("Canvas/Settings")->GetTransform().Position());
    s.test.Advance(1.0);
    auto* settings = s.game.Find<PopupSettingLimited>();
    ASSERT_TRUE(settings->IsOpened);
    s.test.Tap(settings->GetGameObject().Find("Hull/ToMap")->GetTransform().Position());
    EXPECT_TRUE(s.test.RunUntil([&] { return s.game.ActiveScene() == "Map"; }, 300));
}

// A level n past the stored count takes the order number n into the last block. If 1000 levels
// were stored in blocks of 100, level 1003 would be the one at order 903.
TEST(SudokuLevelOrderTest, ALevelPastTheStoredOnesIsOneOfTheHardestBlock) {
    SudokuRig s;
    ASSERT_TRUE(s.game.Ready());
    const auto& order = s.game.Resolve<LevelOrderNumber>();
    const int stored = static_cast<int>(order.Orders()->size());
    const int past = stored + 3;
    s.Start(past, past);
    const auto level = s.game.Resolve<SudokuLevelRepository>().Get(
        order.GetRandomId(stored - LevelOrderNumber::kBlock + 3));
    ASSERT_TRUE(level.has_value());
    for (int i = 0; i < SudokuBoard::kCellCount; ++i) {
        // In the stored pair, the first text marks the cells to solve with a dot and the second
        // holds the answer of each cell.
        EXPECT_EQ(s.Model().IsGiven(i), level->first[static_cast<std::size_t>(i)] != '.') << i;
        EXPECT_EQ(s.Model().Answer(i), level->second[static_cast<std::size_t>(i)]) << i;
    }
}

// Unlike the other wins, no cell is filled behind the input's back: each one is selected and
// typed. No guess is wrong, so the pad never locks and no waits are needed between them.
TEST(SudokuEndToEndTest, ALevelIsSolvedThroughTapsOnTheBoardAndThePad) {
    SudokuRig s;
    s.Start(3, 3);
    const std::vector<int> empty = s.EmptyCells();
    ASSERT_FALSE(empty.empty());
    for (int cell : empty)
        s.Guess(cell, s.Model().Answer(cell));
    s.test.StepFrames(12);
    EXPECT_TRUE(s.Model().IsSolved());
    EXPECT_TRUE(Shown(*s.game.Find<PopupOfflineVictory>()));
    EXPECT_EQ(s.LitLamps(), 0);
    EXPECT_EQ(ProgressionManager::Get(Progression::OFFLINE_SUDOKU_LEVEL), 4);
    EXPECT_FALSE(s.Prefs().HasKey(SudokuRig::Repository::kProgressKey));
    // On a full board no digit has a cell left, so all nine digit keys must be used up.
    for (int key = 0; key < 9; ++key)
        EXPECT_FALSE(s.Key(static_cast<char>('1' + key)).IsUsable()) << key;
}

}  // namespace
}  // namespace game
