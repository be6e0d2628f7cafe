#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "game/core/PreviousPlayTime.h"
#include "game/core/Progression.h"
#include "game/meta/DailyQuestReset.h"
#include "game/persistence/ProgressionManager.h"
#include "tests/game/meta/MetaRig.h"

namespace game {
namespace {

using testing::MetaRun;

engine::LocalDateTime At(int month, int day, int hour, int minute = 0) {
    return {2026, month, day, hour, minute, 0, 0};
}

int LatestOf(MetaRun& run, std::string_view key) {
    for (const FileRepository::ProgressionModel& entry : run.Quests().Progression()) {
        if (entry.Key == key)
            return entry.LatestProgression;
    }
    return -1;
}

// What a day of play leaves: daily counters up, a daily quest and a general one claimed.
void PlayADay(MetaRun& run, int dailyLevels) {
    ProgressionManager::Set(Progression::DAILY_PLAYING_OFFLINE, dailyLevels);
    ProgressionManager::Set(Progression::DAILY_EXTRA_WORD_FOUND, 4);
    ProgressionManager::Set(Progression::PLAYING_OFFLINE, 30);
    run.Quests().Complete("DailyPlayingOffline", 3);
    run.Quests().Complete("PlayingOffline", 20);
    run.test.StepFrames(2);
}

TEST(DailyQuestResetTest, TheDailyCountersAndQuestsStartAgainOncePerDayAcrossMidnightAndRestarts) {
    const std::filesystem::path kept =
        std::filesystem::temp_directory_path() / ("quorel-daily-" + std::to_string(::getpid()));
    std::optional<testing::Storage> phone;
    {
        // The first start: the load screen, then a late evening's play that goes on
        // past midnight; the game is left at 00:30 without being quit.
        MetaRun run(MetaRun::Options{nullptr, std::nullopt, At(3, 1, 23, 40)});
        run.LoadLoadScreen();
        EXPECT_EQ(run.test.prefs().GetString(DailyQuestReset::prefKey),
                  At(3, 1, 23, 40).ToIsoString());
        PlayADay(run, 3);
        run.test.localClock().Set(At(3, 2, 0, 30));
        phone = run.Keep(kept);
    }
    const struct {
        engine::LocalDateTime start;
        bool reset;
        int playedToday;  // daily levels won after this start
    } starts[] = {
        // The night's run began yesterday: its counters are yesterday's.
        {At(3, 2, 0, 40), true, 2},
        // Later the same day, also after a crash: nothing is reset again.
        {At(3, 2, 9, 0), false, 4},
        {At(3, 2, 23, 59), false, 5},
        // The next day; then the same day of the next month.
        {At(3, 3, 7, 0), true, 1},
        {At(4, 3, 7, 0), true, 0},
    };
    int before = 3;
    for (const auto& start : starts) {
        SCOPED_TRACE(start.start.ToIsoString());
        MetaRun run(MetaRun::Options{&*phone, std::nullopt, start.start});
        run.LoadLoadScreen();
        EXPECT_EQ(ProgressionManager::Get(Progression::DAILY_PLAYING_OFFLINE),
                  start.reset ? 0 : before);
        EXPECT_EQ(ProgressionManager::Get(Progression::DAILY_EXTRA_WORD_FOUND),
                  start.reset ? 0 : 4);
        EXPECT_EQ(LatestOf(run, "DailyPlayingOffline"), start.reset ? 0 : 3);
        // What is not daily stays.
        EXPECT_EQ(ProgressionManager::Get(Progression::PLAYING_OFFLINE), 30);
        EXPECT_EQ(LatestOf(run, "PlayingOffline"), 20);
        PlayADay(run, start.playedToday);
        before = start.playedToday;
        phone = run.Keep(kept);
    }
    std::filesystem::remove_all(kept);
}

TEST(DailyQuestResetTest, WithNoDayRecordedThePreviousPlayTellsWhetherADayHasPassed) {
    const struct {
        const char* previousPlay;  // empty: none
        bool reset;
    } cases[] = {
        {"", true},
        {"2026-03-02T08:00:00.000", false},
        {"2026-03-01T22:00:00.000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.previousPlay);
        MetaRun run(MetaRun::Options{nullptr, std::nullopt, At(3, 2, 9, 0)});
        if (c.previousPlay[0] != '\0')
            run.test.prefs().SetString(PreviousPlayTime::prefKey, c.previousPlay);
        ProgressionManager::Set(Progression::DAILY_PLAYING_OFFLINE, 2);
        run.LoadLoadScreen();
        EXPECT_EQ(ProgressionManager::Get(Progression::DAILY_PLAYING_OFFLINE), c.reset ? 0 : 2);
        // From now on the recorded day decides.
        EXPECT_TRUE(run.test.prefs().HasKey(DailyQuestReset::prefKey));
    }
}

}  // namespace
}  // namespace game
