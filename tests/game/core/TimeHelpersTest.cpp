/*
 * Sets the local clock to chosen times and checks how long the game says it is until midnight and
 * whether a new day has begun since the last play. Each table case makes its own CoreTestRuntime,
 * so no stored time carries over to the next. The last test follows a time through the whole
 * cycle, from the save on focus loss to the later comparison, and needs a second scene because
 * focus loss raises nothing in the booted one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/core/Events/VexaObserver.h"
#include "game/core/PreviousPlayTime.h"
#include "game/core/TimeManager.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game {
namespace {

using engine::LocalDateTime;
using namespace std::chrono_literals;

// Milliseconds are dropped before counting: 23:59:59.400 gives 1 second and 00:00:00.500 a full 24
// hours. From 12:30:15 there remain 11 hours, 29 minutes and 45 seconds.
TEST(TimeToNextDayTest, CountsWholeSecondsToMidnight) {
    const struct {
        LocalDateTime now;
        std::chrono::seconds expected;
    } cases[] = {
        {{2026, 3, 4, 10, 0, 0, 0}, 14h},
        {{2026, 3, 4, 23, 59, 59, 400}, 1s},
        {{2026, 3, 4, 0, 0, 0, 500}, 24h},
        {{2026, 12, 31, 12, 30, 15, 999}, 11h + 29min + 45s},
    };
    for (const auto& c : cases) {
        testing::CoreTestRuntime core;
        core.test.localClock().Set(c.now);
        EXPECT_EQ(TimeManager::GetHowManyTimeToNextDay(), c.expected) << c.now.ToIsoString();
    }
}

struct DayCase {
    const char* name;
    // Empty means that the key is not written at all, as before the first play.
    std::optional<std::string> stored;
    LocalDateTime now;
    bool expected;
};

TEST(DayPassedTest, ComparesTheStoredTimeWithNow) {
    // The date decides, not the hours elapsed: 20 minutes across midnight pass a day, almost 24
    // hours within one date do not. A clock set back gives either answer: with 5 May stored, 9
    // April counts as a new day and 4 May does not.
    const DayCase cases[] = {
        {"nothing stored", std::nullopt, {2026, 5, 5, 9, 0, 0, 0}, true},
        {"same day", "2026-05-05T00:00:01.000", {2026, 5, 5, 23, 59, 0, 0}, false},
        {"just after midnight", "2026-05-05T23:50:00.000", {2026, 5, 6, 0, 10, 0, 0}, true},
        {"new year", "2025-12-31T22:00:00.000", {2026, 1, 1, 8, 0, 0, 0}, true},
        {"clock back a month, later day",
         "2026-05-05T10:00:00.000",
         {2026, 4, 9, 10, 0, 0, 0},
         true},
        {"clock back a day", "2026-05-05T10:00:00.000", {2026, 5, 4, 10, 0, 0, 0}, false},
        {"without fraction", "2026-05-05T10:00:00", {2026, 5, 5, 11, 0, 0, 0}, false},
        {"unreadable counts as none", "5/5/2026 10:00:00 AM", {2026, 5, 5, 11, 0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        testing::CoreTestRuntime core;
        if (c.stored)
            core.test.prefs().SetString(PreviousPlayTime::prefKey, *c.stored);
        core.test.localClock().Set(c.now);
        EXPECT_EQ(TimeManager::IsADayPassedFromPreviousPlay(), c.expected) << c.name;
    }
}

TEST(DayPassedTest, AnUnreadableTimeIsLogged) {
    testing::CoreTestRuntime core;
    core.test.prefs().SetString(PreviousPlayTime::prefKey, "garbage");
    EXPECT_TRUE(TimeManager::IsADayPassedFromPreviousPlay());
    // The unreadable text is quoted in the warning, besides being treated as no stored time.
    EXPECT_TRUE(core.test.log().ContainsAt(engine::LogLevel::Warning, "'garbage'"));
}

TEST(PreviousPlayTimeTest, SavedOnEveryFocusLossAfterTheOtherHandlers) {
    testing::CoreTestRuntime core;
    for (const char* name : {"SplashScreen", "MainMenu"}) {
        core.runtime.RegisterScene(name, [](engine::Scene&) {});
    }
    core.runtime.Boot("SplashScreen");
    // Moves on from the booted scene, so that the focus losses below raise their key.
    core.runtime.LoadScene("MainMenu");
    core.test.Step();

    std::vector<std::string> seenByOthers;
    // Reads the stored time at the moment it runs, which shows whether the save has happened yet.
    Events::VexaObserver::OnPauseAndQuit(EventHandler::Bound(core, "ad counter", [&] {
        seenByOthers.push_back(core.test.prefs().GetString(PreviousPlayTime::prefKey, "none"));
    }));
    const LocalDateTime first{2026, 2, 3, 18, 45, 7, 250};
    core.test.localClock().Set(first);
    EXPECT_TRUE(TimeManager::IsADayPassedFromPreviousPlay());  // makes the record
    // The save depends on the record made just above; the 250 milliseconds are kept as ".250".
    core.runtime.SetApplicationFocus(false);
    EXPECT_EQ(PreviousPlayTime::Ins().Load(), "2026-02-03T18:45:07.250");

    core.test.localClock().Set({2026, 2, 3, 19, 0, 0, 0});
    core.runtime.SetApplicationFocus(false);
    // Each entry is the value from before that focus loss: none at first, then 18:45 and not the
    // new 19:00, so the save came after this handler.
    EXPECT_EQ(seenByOthers, (std::vector<std::string>{"none", "2026-02-03T18:45:07.250"}));
    EXPECT_FALSE(TimeManager::IsADayPassedFromPreviousPlay());
    // One second past midnight is enough, though only about five hours have gone by since the save
    // at 19:00.
    core.test.localClock().Set({2026, 2, 4, 0, 0, 1, 0});
    EXPECT_TRUE(TimeManager::IsADayPassedFromPreviousPlay());
}

}  // namespace
}  // namespace game
