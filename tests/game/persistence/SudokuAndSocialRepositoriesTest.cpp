/*
 * Tests how Sudoku levels are read from an asset, how a board in progress is kept in the prefs,
 * and how old social network rows in the database turn into prefs flags. The level and social
 * tests run the repository inside a RepositoryRun and step frames until its load or copy is done,
 * so what they read before that is the unloaded state. The progress tests build the repository
 * directly on a TestRuntime's prefs and scheduler. There the board is judged when it is loaded,
 * not when it is saved, and a rejected board takes the timer and the wrong guess count with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/SocialMediaRepository.h"
#include "game/persistence/SudokuLevelProgressRepository.h"
#include "game/persistence/SudokuLevelRepository.h"
#include "tests/game/persistence/RepositoryRun.h"

namespace game {
namespace {

using testing::RepositoryRun;

// A dot is an empty cell and a digit is a given one; the answer has the same 81 cells, all filled.
const std::string kQuiz =
    ".2465.87376.3...19...9.7.4....5..4.2493....675..46..98851.....42..1..3..63..42751";
const std::string kAnswer =
    "924651873765384219318927645186579432493218567572463198851736924247195386639842751";

void BindSudokuLevels(engine::Container& container) {
    container.Bind<SudokuLevelRepository>().FromNewComponentOnRoot().Eager();
}

TEST(SudokuLevelRepository, LevelsCountFromOneAndOnlyWholeBoardsAreGiven) {
    // The second level is well-formed JSON but far too short for a board. It shows that one bad
    // level does not cost the player the good one before it.
    const std::string levels =
        R"([{"q":")" + kQuiz + R"(","a":")" + kAnswer + R"("},{"q":"12","a":"21"}])";
    RepositoryRun run(BindSudokuLevels, {{"sudoku-levels", levels}});
    auto& repository = run.container().Resolve<SudokuLevelRepository>();
    EXPECT_EQ(repository.Get(1), std::nullopt);  // not loaded before it starts
    ASSERT_TRUE(run.test().RunUntil([&] { return repository.IsLoaded(); }));
    EXPECT_EQ(repository.Get(1), std::pair(kQuiz, kAnswer));
    // Id 0 lies below the first level, 2 is the short one and 3 is past the end. They give the
    // same nullopt, and the warning checked below is what sets level 2 apart.
    for (const int id : {0, 2, 3}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(repository.Get(id), std::nullopt);
    }
    EXPECT_TRUE(run.test().log().ContainsAt(engine::LogLevel::Warning,
                                            "level 2 does not hold one character per cell"));
}

TEST(SudokuLevelRepository, AMalformedAssetLeavesNoLevels) {
    // A level without its "a" member spoils the whole asset, unlike a level of the wrong length,
    // which is refused on its own.
    RepositoryRun run(BindSudokuLevels, {{"sudoku-levels", R"([{"q":"1"}])"}});
    auto& repository = run.container().Resolve<SudokuLevelRepository>();
    // Waits for the error message because IsLoaded stays false here and would leave the run
    // nothing to wait for.
    EXPECT_TRUE(run.test().RunUntil([&] {
        return run.test().log().ContainsAt(engine::LogLevel::Error, "member 'a' is missing");
    }));
    EXPECT_FALSE(repository.IsLoaded());
    EXPECT_EQ(repository.Get(1), std::nullopt);
}

TEST(SudokuLevelProgressRepository, AnEmptySlotReadsAsNothing) {
    engine::testing::TestRuntime t;
    SudokuLevelProgressRepository slot(t.prefs(), t.scheduler());
    // A missing timer or count reads as 0, so callers cannot tell it from a stored 0.
    EXPECT_EQ(slot.LoadProgress(kQuiz), "");
    EXPECT_EQ(slot.LoadTimer(), 0);
    EXPECT_EQ(slot.LoadWrongGuessCounter(), 0);
    slot.SaveTimer(42);
    slot.SaveWrongGuessCounter(3);
    EXPECT_EQ(slot.LoadTimer(), 42);
    EXPECT_EQ(slot.LoadWrongGuessCounter(), 3);
}

TEST(SudokuLevelProgressRepository, ABoardThatCannotBelongToTheLevelIsDiscardedWithItsSlot) {
    // Cell 0 is a dot in the puzzle, so a 9 there is a player's entry. Cell 1 is the given 2, so a
    // 5 there means that the board comes from some other puzzle.
    std::string solvedCell = kQuiz;
    solvedCell[0] = '9';  // the answer of an empty cell
    std::string givenChanged = kQuiz;
    givenChanged[1] = '5';
    std::string foreign = kQuiz;
    foreign[0] = 'x';
    struct Case {
        const char* name;
        std::string board;
        bool kept;
    };
    // The kept boards have 81 cells and agree with the puzzle wherever it has a digit. The last
    // case passes on length and characters, and fails because its dots erase the given digits.
    const Case cases[] = {
        {"the puzzle itself", kQuiz, true},
        {"a cell filled in", solvedCell, true},
        {"the solution", kAnswer, true},
        {"one cell short", kQuiz.substr(1), false},
        {"one cell more", kQuiz + ".", false},
        {"a letter", foreign, false},
        {"a given cell changed", givenChanged, false},
        {"another level's board", std::string(81, '.'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::TestRuntime t;
        SudokuLevelProgressRepository slot(t.prefs(), t.scheduler());
        slot.SaveProgress(c.board);
        slot.SaveTimer(42);
        slot.SaveWrongGuessCounter(3);
        // The board has to be loaded before the other two: this call finds the mismatch and clears
        // the slot, after which the timer reads 0 instead of 42 and the count 0 instead of 3.
        EXPECT_EQ(slot.LoadProgress(kQuiz), c.kept ? c.board : "");
        EXPECT_EQ(slot.LoadTimer(), c.kept ? 42 : 0);
        EXPECT_EQ(slot.LoadWrongGuessCounter(), c.kept ? 3 : 0);
        EXPECT_EQ(t.log().ContainsAt(engine::LogLevel::Warning, "discarded"), !c.kept);
    }
}

TEST(SudokuLevelProgressRepository, ClearRemovesTheSlotOnTheTenthFrame) {
    engine::testing::TestRuntime t;
    SudokuLevelProgressRepository slot(t.prefs(), t.scheduler());
    slot.SaveProgress(kQuiz);
    slot.SaveTimer(42);
    slot.SaveWrongGuessCounter(3);
    // Forget leaves the task running on the scheduler without anyone waiting for it, so the frames
    // stepped below are what carry it forward.
    slot.Clear().Forget();
    // The keys must survive frames 1 to 9 and be gone after the tenth, which pins the delay from
    // both sides: clearing a frame early fails in the loop, a frame late fails after it.
    for (int frame = 1; frame <= 9; ++frame) {
        t.Step();
        ASSERT_TRUE(t.prefs().HasKey(SudokuLevelProgressRepository::kProgressKey)) << frame;
        ASSERT_TRUE(t.prefs().HasKey(SudokuLevelProgressRepository::kTimerKey)) << frame;
    }
    t.Step();
    EXPECT_FALSE(t.prefs().HasKey(SudokuLevelProgressRepository::kProgressKey));
    EXPECT_FALSE(t.prefs().HasKey(SudokuLevelProgressRepository::kTimerKey));
    EXPECT_FALSE(t.prefs().HasKey(SudokuLevelProgressRepository::kWrongGuessCounterKey));
}

// ---- Social networks ----

void BindSocialMedia(engine::Container& container) {
    // The constructor takes three dependencies, so a factory resolves them from the container.
    container.Bind<SocialMediaRepository>()
        .FromNew([](engine::Resolver& r) {
            return std::make_unique<SocialMediaRepository>(r.Resolve<QuorelContext>(),
                                                           r.Resolve<engine::PlayerPrefs>(),
                                                           r.Resolve<engine::TaskScheduler>());
        })
        .Eager();
}

TEST(SocialMediaRepository, NonEmptyLegacyRowsBecomeFlagsOnceTheDatabaseOpens) {
    // The rows cover a text, an empty text and NULL, and only the first counts as used. The text
    // itself is not carried over: 'x' becomes the flag "true".
    RepositoryRun run(BindSocialMedia, {},
                      testing::WithDatabase("INSERT INTO PrefsDAO VALUES ('IS_USED_TELEGRAM', 'x'),"
                                            " ('IS_USED_RUBIKA', ''),"
                                            " ('IS_USED_INSTAGRAM', NULL);"));
    auto& social = run.container().Resolve<SocialMediaRepository>();
    EXPECT_FALSE(social.IsUsedTelegram());
    run.test().StepFrames(2);
    EXPECT_TRUE(social.IsUsedTelegram());
    EXPECT_EQ(run.test().prefs().GetString(SocialMediaRepository::telegramPrefKey), "true");
    EXPECT_FALSE(social.IsUsedRubika());
    EXPECT_FALSE(social.IsUsedInstagram());
}

TEST(SocialMediaRepository, EachNetworkHasItsOwnFlagAndTheCopyNeverRemovesOne) {
    RepositoryRun run(BindSocialMedia, {}, testing::WithDatabase(""));
    auto& social = run.container().Resolve<SocialMediaRepository>();
    // Saved before the database has opened, so the copy runs afterwards and finds no row for this
    // network. The flag has to survive that, since a missing row says nothing about what was saved
    // since.
    social.SaveInstagram();
    run.test().StepFrames(2);
    EXPECT_TRUE(social.IsUsedInstagram());
    EXPECT_FALSE(social.IsUsedTelegram());
    EXPECT_FALSE(social.IsUsedRubika());
    social.SaveRubika();
    EXPECT_TRUE(social.IsUsedRubika());
    EXPECT_EQ(run.test().prefs().GetString(SocialMediaRepository::rubikaPrefKey), "true");
}

}  // namespace
}  // namespace game
