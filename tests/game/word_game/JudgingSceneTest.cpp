/*
 * Sends guesses to a loaded grid and checks what each verdict sets off: the event, the sound, the
 * revealed answers and the question to the extra-word list. A table of cases runs through one
 * loop, with a fresh GridRig per case that records these effects. Events, sounds and reveals are
 * judged against the state just before the guess, once a frame has passed. A second test follows
 * online progress through hints, a guess and the flight of the letters into their cells.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/word_game/LetterFolding.h"
#include "game/word_game/LineWord.h"
#include "game/word_game/WordRegion.h"
#include "tests/game/word_game/WordGameTestRuntime.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

// با, آب, تاب, کتاب on the wheel با ت ک; سر twice.
const GameLevelStructure kLevel{U"\u0628\u0627\u062A\u06A9\u0633\u0631",
                                {U"\u0628\u0627", U"\u0633\u0631", U"\u0622\u0628", U"\u0633\u0631",
                                 U"\u062A\u0627\u0628", U"\u06A9\u062A\u0627\u0628"}};
constexpr engine::Vec2 kArea{960, 610};
// These are indexes into the level's answers. They serve for the grid's words too, because the
// list already runs from 2 letters up to 4 and equal lengths keep their order.
constexpr std::size_t kAb = 2;        // آب
constexpr std::size_t kFirstSar = 1;  // سر
constexpr std::size_t kSecondSar = 3;

struct JudgeCase {
    const char* name;
    EGameModes mode;
    std::vector<std::size_t> shownFirst;  // answers guessed before, in grid order
    std::u32string guess;
    Strings events;  // of this guess
    Strings sounds;
    std::vector<std::size_t> revealed;  // answers newly shown by it
    bool askedExtra;
};

TEST(JudgingSceneTest, EachVerdictHasItsEventSoundAndReveal) {
    const JudgeCase cases[] = {
        {"empty", EGameModes::Offline, {}, U"", {}, {}, {}, false},
        {"right, alef for the stored madda",
         EGameModes::Offline,
         {},
         U"\u0627\u0628",
         {"OnRightGuess"},
         {"Match"},
         {kAb},
         false},
        {"right, Arabic kaf for the Persian one",
         EGameModes::Offline,
         {},
         U"\u0643\u062A\u0627\u0628",
         {"OnRightGuess"},
         {"Match"},
         {5},
         false},
        {"duplicate",
         EGameModes::Offline,
         {kAb},
         U"\u0627\u0628",
         {"OnDuplicateGuess"},
         {"RepetitiveWordFound"},
         {},
         false},
        {"twice stored: the hidden one",
         EGameModes::Offline,
         {kFirstSar},
         U"\u0633\u0631",
         {"OnRightGuess"},
         {"Match"},
         {kSecondSar},
         false},
        {"extra word", EGameModes::Offline, {}, U"\u0622\u062A", {}, {}, {}, true},
        {"wrong", EGameModes::Offline, {}, U"\u062A\u0628", {"OnWrongGuess"}, {}, {}, true},
        {"online: never an extra word",
         EGameModes::Online,
         {},
         U"\u0622\u062A",
         {"OnWrongGuess"},
         {},
         {},
         false},
        {"online right",
         EGameModes::Online,
         {},
         U"\u0628\u0627",
         {"OnRightGuess"},
         {"Match"},
         {0},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // آت is an extra word (stored folded).
        testing::GridRig rig(kArea, c.mode, {U"\u0627\u062A"});
        rig.Load(kLevel);
        const std::vector<LineWord*> words = rig.Grid().LineWords();
        ASSERT_EQ(words.size(), kLevel.answers.size());
        // Setup guesses use the stored spelling and go through the same call as the guess under
        // test, so they leave events and sounds of their own.
        for (const std::size_t i : c.shownFirst)
            rig.Grid().CheckAnswer(words[i]->answer);
        // The frame lets the setup sounds reach the history, so that soundsBefore counts them.
        rig.test.Step();
        rig.events.clear();
        const std::size_t soundsBefore = rig.Sounds().size();
        // Reveals are found by comparison, which tells the second سر from the first although both
        // are shown at the end.
        std::vector<bool> shownBefore;
        for (const LineWord* word : words)
            shownBefore.push_back(word->IsShown());

        rig.Grid().CheckAnswer(c.guess);
        rig.test.Step();

        EXPECT_EQ(rig.events, c.events);
        const Strings sounds = rig.Sounds();
        // Cuts off the sounds of the setup guesses and keeps those of this guess.
        EXPECT_EQ(Strings(sounds.begin() + static_cast<std::ptrdiff_t>(soundsBefore), sounds.end()),
                  c.sounds);
        std::vector<std::size_t> revealed;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i]->IsShown() && !shownBefore[i])
                revealed.push_back(i);
        }
        EXPECT_EQ(revealed, c.revealed);
        // The asked list is not cleared after the setup guesses, so a question raised by one of
        // them would show here too.
        EXPECT_EQ(!rig.ExtraWords().asked.empty(), c.askedExtra);
        // The question carries the folded word: آت arrives as ات, the form in which the rig's
        // extra word is stored.
        if (c.askedExtra) {
            EXPECT_EQ(rig.ExtraWords().asked.back(), LetterFolding::Fold(c.guess));
        }
    }
}

TEST(JudgingSceneTest, OnlineProgressCountsEachAnswerOnceHintedCellsIncluded) {
    testing::GridRig rig(kArea, EGameModes::Online);
    rig.Load(kLevel);
    // Two hints show both letters of با (cells 1 and 2); that completes it.
    rig.Grid().ShowCellByIndex(1);
    // One of the two letters is still hidden, so the answer does not count yet.
    EXPECT_EQ(rig.Listeners().increments, 0);
    rig.Grid().ShowCellByIndex(2);
    EXPECT_EQ(rig.Listeners().increments, 1);
    // A hint into کتاب, then the guess: every letter flies, the answer counts once.
    rig.Grid().ShowCellByIndex(13);
    rig.Grid().CheckAnswer(U"\u06A9\u062A\u0627\u0628");
    EXPECT_EQ(rig.Listeners().increments, 2);
    // Every letter of it flies in, the hinted one too, and lands in its cell.
    const LineWord* kitab = rig.Grid().LineWords().back();
    rig.test.Step();
    // In flight a letter hangs from another parent than its cell; once landed it is the cell's
    // child again, at local offset 0.
    for (const auto& cell : kitab->cells)
        EXPECT_NE(cell->letterText->Parent(), &cell->GetGameObject());
    // The extra 0.1 s carries the check past the end of the flight.
    rig.test.Advance(Cell::kFlightSeconds + 0.1);
    for (const auto& cell : kitab->cells) {
        EXPECT_EQ(cell->letterText->Parent(), &cell->GetGameObject());
        EXPECT_NEAR(cell->letterText->GetTransform().LocalPosition().x, 0, 1e-3f);
        EXPECT_NEAR(cell->letterText->GetTransform().LocalPosition().y, 0, 1e-3f);
    }
    // Online matches keep no record.
    EXPECT_FALSE(rig.test.prefs().HasKey(LevelProgress::prefKey));
}

}  // namespace
}  // namespace game
