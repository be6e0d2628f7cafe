/*
 * Plays level 1 in a test harness and checks what happens when the player guesses a valid word
 * that the grid does not ask for. The tests share one fixture, which records guess events, borrows
 * words from other levels and reaches the manager, the popup and the stored words. Guesses go
 * straight to the manager, while the icon and the popup buttons are driven by simulated taps. Time
 * passes only when a test steps or advances it, so sounds, animations and popups are checked after
 * an explicit wait. The prize tests set the counter directly instead of guessing a dozen words.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/platform/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/InfoBoxTexts.h"
#include "game/core/Mechanism.h"
#include "game/core/ObserverKey.h"
#include "game/core/UserMessages.h"
#include "game/economy/PrizePopups.h"
#include "game/economy/PrizeQueue.h"
#include "game/persistence/ExtraWordRepository.h"
#include "game/word_game/ExtraWordManager.h"
#include "game/word_game/ExtraWordUiController.h"
#include "game/word_game/InfoBox.h"
#include "game/word_game/PopupExtraWords.h"
#include "tests/game/word_game/OfflineLevelRun.h"

namespace game {
namespace {

using testing::LevelRun;
using testing::StoredAnswers;

// Level 1 in play, with what the extra words announce recorded.
struct ExtraWords : LevelRun {
    // Kept in the order of arrival, so a test can compare the whole list and also catch an event
    // that should not have come.
    std::vector<std::pair<std::string, std::string>> events;  // key, argument

    // The listeners are registered before the level opens, so events raised during opening are
    // recorded too. Each handler keeps its own copy of the key, because one lambda body serves all
    // three events.
    explicit ExtraWords(LevelRun::Options options = {}) : LevelRun(std::move(options)) {
        for (const std::string_view key :
             {ObserverKey::OnExtraWordGuess, ObserverKey::OnDuplicateGuess,
              ObserverKey::OnWrongGuess}) {
            Mechanism::Ins().Listen(
                key,
                EventHandler::Bound(*this, key,
                                    [this, key](const EventArg& arg) {
                                        // An event that carries no string is stored with an empty
                                        // argument, which is how a duplicate guess appears in the
                                        // expected list.
                                        const auto* text = std::get_if<std::string>(&arg);
                                        events.emplace_back(key, text ? *text : "");
                                    }),
                0, true, false);
        }
        OpenLevel(1);
    }

    ExtraWordManager& Manager() { return Scene().Resolve<ExtraWordManager>(); }
    PopupExtraWords& Popup() { return Scene().Resolve<PopupExtraWords>(); }
    ExtraWordUiController& Icon() { return *ExtraWordUiController::Ins(); }
    FileRepository::ExtraWordRepository& Found() {
        return Project().Resolve<FileRepository::ExtraWordRepository>();
    }
    std::string Toast() { return InfoBox::Ins()->_textMeshPro->GetText(); }
    std::string LastSound() {
        const auto& history = test.audio().History();
        return history.empty() ? "" : history.back().clip;
    }
    // Answers of other levels, none of this grid's, folded as the wheel gives them.
    std::vector<std::u32string> OtherLevelsWords(std::size_t count) {
        // The grid's answers are folded before comparing, because the candidates are compared in
        // their folded spelling.
        std::vector<std::u32string> mine;
        for (const auto& answer : Loader().GetGameLevelStructure().answers)
            mine.push_back(LetterFolding::Fold(answer));
        std::vector<std::u32string> words;
        // Starts at 2 because level 1 is the one being played. The loop has no upper bound on the
        // level id and ends only once enough words are gathered.
        for (int id = 2; words.size() < count; ++id) {
            for (const std::u32string& answer : StoredAnswers(id)) {
                // An answer that folding would change is skipped, so each returned word is spelled
                // the same when guessed and when stored. The test for alef madda covers the other
                // kind.
                const bool folds = LetterFolding::Fold(answer) != answer;
                // The count is checked here as well, since the outer loop looks at it only between
                // levels and one level can hold more answers than are still needed.
                if (!folds && std::find(mine.begin(), mine.end(), answer) == mine.end() &&
                    std::find(words.begin(), words.end(), answer) == words.end() &&
                    words.size() < count)
                    words.push_back(answer);
            }
        }
        return words;
    }
    void TapIcon() { TapWorld("WorldCanvas/ExtraWordIcon"); }
};

// What a process killed right after a find, or while the prize popup is shown,
// leaves: the next start has the words, their counters and the pay in agreement.
TEST(ExtraWordManagerTest, AProcessKilledAfterAFindOrDuringThePrizeKeepsWordsCountsAndPayTogether) {
    // Both folders are declared outside the block, so the copies outlive the run they were taken
    // from.
    engine::testing::TempFolder afterFind;
    engine::testing::TempFolder duringPrize;
    int zub = 0;
    {
        ExtraWords w(LevelRun::Options{.device = {.prefsOnDisk = true}});
        ASSERT_TRUE(w.test.RunUntil([&] { return w.Found().IsLoaded(); }));
        ASSERT_TRUE(w.Manager().IsExtraWord(w.OtherLevelsWords(1).front()));
        // The copy is taken while the run is still alive, so it holds only what had reached the
        // disk by then and nothing that an orderly shutdown might write.
        testing::CopyDiskAsItIs(w.test.dataFolder(), afterFind.path());

        ProgressionManager::Set(Progression::EXTRA_WORD_FOUND, 12);
        w.test.StepFrames(2);
        // Wallet before the prize, the base for working out what was paid after the restart.
        zub = w.Zub().Quantity();
        w.TapIcon();
        w.test.Advance(0.5);
        w.test.Tap(w.Popup().prizeBtn->GetTransform().Position());
        w.test.Advance(0.5);
        ASSERT_TRUE(w.Project().Resolve<PopupGoldPrize>().IsOpened);
        testing::CopyDiskAsItIs(w.test.dataFolder(), duringPrize.path());
    }
    {
        LevelRun restarted(LevelRun::Options{.device = {.startFrom = afterFind.path()}});
        auto& found = restarted.Project().Resolve<FileRepository::ExtraWordRepository>();
        ASSERT_TRUE(restarted.test.RunUntil([&] { return found.IsLoaded(); }));
        // Compares the two records with each other, not with 1: a find that was saved whole or not
        // at all passes, while a word without its count, or a count without its word, fails.
        EXPECT_EQ(static_cast<int>(found.FoundExtraWords().size()),
                  ProgressionManager::Get(Progression::EXTRA_WORD_FOUND));
    }
    LevelRun restarted(
        LevelRun::Options{.device = {.prefsOnDisk = true, .startFrom = duringPrize.path()}});
    const int waiting = ExtraWordManager::Get();
    const int paid = restarted.Zub().Quantity() - zub;
    // Two outcomes are consistent: nothing happened (12 words, 0 paid) or the prize went through
    // whole (12 - 5 = 7 words, 12 paid). A mix such as 7 words and 0 paid would mean the player
    // lost a prize.
    EXPECT_TRUE((waiting == 12 && paid == 0) || (waiting == 7 && paid == 12))
        << waiting << " words wait for a prize, the wallet has " << paid << " more";
}

TEST(ExtraWordManagerTest, ANewExtraWordCountsOnceARepeatOnlySaysSoAndANonWordIsWrong) {
    ExtraWords w;
    const std::u32string word = w.OtherLevelsWords(1).front();
    const std::string utf8 = engine::EncodeUtf8(word);

    EXPECT_TRUE(w.Manager().IsExtraWord(word));
    w.test.Step();  // the clip loads
    EXPECT_EQ(w.Toast(), INFO_BOX_TEXTS::EXTRA_WORD);
    EXPECT_EQ(w.LastSound(), "ExtraWordFound");
    EXPECT_TRUE(w.Found().Has(utf8));
    EXPECT_EQ(ProgressionManager::Get(Progression::EXTRA_WORD_FOUND), 1);
    EXPECT_EQ(ProgressionManager::Get(Progression::DAILY_EXTRA_WORD_FOUND), 1);

    // The result is true for a repeat as well: it tells whether the word is an extra word, not
    // whether it is new.
    EXPECT_TRUE(w.Manager().IsExtraWord(word));
    w.test.Step();
    EXPECT_EQ(w.Toast(), INFO_BOX_TEXTS::REPETITIVE_EXTRA_WORD);
    EXPECT_EQ(w.LastSound(), "RepetitiveWordFound");
    EXPECT_EQ(ProgressionManager::Get(Progression::EXTRA_WORD_FOUND), 1);
    EXPECT_EQ(w.Found().FoundExtraWords().size(), 1u);

    EXPECT_FALSE(w.Manager().IsExtraWord(U"\u0632\u0632\u0632\u0632"));
    // A wrong guess would show up as a third entry, so this also checks that the manager itself
    // announces nothing for the non-word.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {std::string(ObserverKey::OnExtraWordGuess), utf8},
        {std::string(ObserverKey::OnDuplicateGuess), ""},
    };
    EXPECT_EQ(w.events, expected);
}

TEST(ExtraWordManagerTest, AnAnswerStoredWithAlefMaddaCountsWhenGuessedAsTheWheelSpellsIt) {
    ExtraWords w;
    // The wheel offers ا for آ, so the judging hands the word over folded.
    std::u32string stored;
    // Takes the first answer from level 2 upwards that contains U+0622; the inner check for empty
    // keeps later matches from replacing it.
    for (int id = 2; stored.empty(); ++id) {
        for (const std::u32string& answer : StoredAnswers(id)) {
            if (answer.find(U'\u0622') != std::u32string::npos && stored.empty())
                stored = answer;
        }
    }
    EXPECT_TRUE(w.Manager().IsExtraWord(LetterFolding::Fold(stored)));
    EXPECT_TRUE(w.Found().Has(engine::EncodeUtf8(stored))) << "recorded as the level stores it";
    EXPECT_EQ(ProgressionManager::Get(Progression::EXTRA_WORD_FOUND), 1);
    // The repeat is recognised although the guess is folded and the record holds the stored
    // spelling.
    EXPECT_TRUE(w.Manager().IsExtraWord(LetterFolding::Fold(stored)));
    EXPECT_EQ(w.Toast(), INFO_BOX_TEXTS::REPETITIVE_EXTRA_WORD);
    EXPECT_EQ(ProgressionManager::Get(Progression::EXTRA_WORD_FOUND), 1);
}

TEST(ExtraWordManagerTest, TheFifthWordMakesTheIconJumpAndOpeningThePopupStopsIt) {
    ExtraWords w;
    const std::vector<std::u32string> words = w.OtherLevelsWords(6);
    for (int i = 0; i < 4; ++i)
        w.Manager().IsExtraWord(words[static_cast<std::size_t>(i)]);
    // Four words are one short of a prize. The wait is longer than the one-second delay of the
    // ready sound, so a late start would be noticed as well.
    w.test.Advance(1.2);
    EXPECT_FALSE(w.Icon().IsAnimationPlaying());

    w.Manager().IsExtraWord(words[4]);
    EXPECT_TRUE(w.Icon().IsAnimationPlaying());
    w.test.Advance(0.5);
    EXPECT_EQ(w.Icon().GetGameObject().GetComponent<engine::Animator>()->CurrentState(),
              ExtraWordUiController::kJump);
    EXPECT_NE(w.LastSound(), "ExtraWordReadyToPrize") << "the ready sound waits a second";
    // Brings the time since the fifth word to 0.5 + 0.6 = 1.1 seconds, just past the delay.
    w.test.Advance(0.6);
    EXPECT_EQ(w.LastSound(), "ExtraWordReadyToPrize");
    w.Manager().IsExtraWord(words[5]);
    EXPECT_TRUE(w.Icon().IsAnimationPlaying());

    w.TapIcon();
    EXPECT_FALSE(w.Icon().IsAnimationPlaying());
    w.test.Advance(0.5);
    EXPECT_TRUE(w.Popup().IsOpened);
    // The text shows the real count even above the goal, while the bar stops at full: 6 of 5 still
    // gives 1.
    EXPECT_EQ(w.Popup().progressText->GetText(), "6 از 5");
    EXPECT_FLOAT_EQ(w.Popup().progress->Value(), 1);
    EXPECT_EQ(w.Popup().description->GetText(), UserMessages::CLICK_TO_GET_PRIZE);
    EXPECT_TRUE(w.Popup().prizeBtn->ActiveSelf());
    std::filesystem::create_directories(testing::kScreenshots);
    EXPECT_TRUE(w.test.RenderToPng(testing::kScreenshots / "extra-words-popup.png"));
}

TEST(ExtraWordManagerTest, EachPrizeTakesFiveWordsAndPaysTwelveShownWhenItsPopupCloses) {
    ExtraWords w;
    // Twelve words are enough for two prizes with a remainder: 12, then 7, then 2.
    ProgressionManager::Set(Progression::EXTRA_WORD_FOUND, 12);
    const int zub = w.Zub().Quantity();
    w.TapIcon();
    w.test.Advance(0.5);
    ASSERT_TRUE(w.Popup().IsOpened);
    EXPECT_EQ(w.Popup().progressText->GetText(), "12 از 5");
    ASSERT_TRUE(w.Popup().prizeBtn->ActiveSelf());

    auto& gold = w.Project().Resolve<PopupGoldPrize>();
    const engine::Vec2 button = w.Popup().prizeBtn->GetTransform().Position();
    w.test.Tap(button);
    w.test.Tap(button);  // one prize per opening
    w.test.Advance(0.5);
    EXPECT_TRUE(gold.IsOpened);
    EXPECT_EQ(w.Project().Resolve<PrizeQueue>().Waiting(), 0u);
    // A second prize from the double tap would have left 2 here.
    EXPECT_EQ(ExtraWordManager::Get(), 7);
    EXPECT_EQ(w.Zub().Quantity(), zub + 12) << "paid with the words it takes, in one step";
    // The stored amount is already raised while the prize popup is still open, so the pay does not
    // depend on the player closing it.
    EXPECT_EQ(w.test.prefs().GetInt(ZubManager::prefKey), zub + 12);
    EXPECT_EQ(w.Zub().ShownQuantity(), zub) << "shown when the prize popup closes";

    w.test.Tap(gold.closeButton->GetTransform().Position());
    w.test.Advance(0.6);
    EXPECT_FALSE(gold.IsOpened);
    EXPECT_EQ(w.Zub().ShownQuantity(), zub + 12);
    EXPECT_EQ(w.Popup().progressText->GetText(), "7 از 5");
    EXPECT_TRUE(w.Popup().isAllowedToGetPrize);
    EXPECT_TRUE(w.Popup().prizeBtn->ActiveSelf());

    // The words popup has stayed open under the prize popup, so the second prize needs no new tap
    // on the icon and the saved button position still holds.
    w.test.Tap(button);
    w.test.Advance(0.5);
    w.test.Tap(gold.closeButton->GetTransform().Position());
    w.test.Advance(0.6);
    EXPECT_EQ(w.Zub().Quantity(), zub + 24);
    EXPECT_EQ(ExtraWordManager::Get(), 2);
    EXPECT_EQ(w.Popup().progressText->GetText(), "2 از 5");
    // Two words are below the five a prize takes, so the button goes away and the text asks for
    // more words.
    EXPECT_FALSE(w.Popup().prizeBtn->ActiveSelf());
    EXPECT_EQ(w.Popup().description->GetText(), UserMessages::FIND_10_EXTRA_WORD_TO_GET_PRIZE);
    // These counters go up by one per prize, whatever the number of words taken or the amount
    // paid.
    EXPECT_EQ(ProgressionManager::Get(Progression::EXTRA_WORD_PRIZE_GOTTEN), 2);
    EXPECT_EQ(ProgressionManager::Get(Progression::DAILY_EXTRA_WORD_PRIZE_GOTTEN), 2);
}

}  // namespace
}  // namespace game
