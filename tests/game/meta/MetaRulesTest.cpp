/*
 * Checks the meta game's rules as plain calculations: row names, goal progress, the look of title
 * rows, the geometry of the lucky wheel and the two calendar-date rules. No runtime is started;
 * the current time is passed in as a value, so results do not depend on the machine's clock.
 * Nearly all the tests walk a table of inputs and expected results, and name the failing case in
 * the message.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/runtime/Clocks.h"
#include "game/core/Status.h"
#include "game/meta/DailyQuestReset.h"
#include "game/meta/GloryHallRowLook.h"
#include "game/meta/GoalProgress.h"
#include "game/meta/LuckySpinChances.h"
#include "game/meta/LuckyWheelGeometry.h"
#include "game/meta/RowName.h"

namespace game {
namespace {

// Format joins name and goal with an underscore, and Parse must undo it. The number has to fill
// its whole piece, so "5x" and " 5" fail, as do an empty name, a missing number and 99999999999,
// which does not fit in an int.
TEST(RowNameTest, AGoalGoesIntoTheNameAndComesBackOut) {
    EXPECT_EQ(RowName::Format("PlayingOffline", 50), "PlayingOffline_50");
    const struct {
        const char* name;
        std::optional<RowName> parsed;
    } cases[] = {
        {"PlayingOffline_50", RowName{"PlayingOffline", 50}},
        {"DailyArena1Win_0", RowName{"DailyArena1Win", 0}},
        {"ExtraWordFound_5_extra", RowName{"ExtraWordFound", 5}},  // the second piece counts
        {"PlayingOffline", std::nullopt},
        {"PlayingOffline_", std::nullopt},
        {"PlayingOffline_5x", std::nullopt},
        {"PlayingOffline_ 5", std::nullopt},
        {"_5", std::nullopt},
        {"PlayingOffline_99999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RowName::Parse(c.name), c.parsed);
    }
}

// The fraction is held between 0 and 1 for the bar, while the text keeps the raw numbers: 60 of 50
// fills the bar but reads "60/50", and -3 of 10 leaves it empty but reads "-3/10". A target of 0
// must not divide, yet counts as reached.
TEST(GoalProgressTest, FractionTextAndReach) {
    const struct {
        int progress, target;
        float fraction;
        const char* text;
        bool reached;
    } cases[] = {
        {60, 100, 0.6f, "60/100", false}, {60, 50, 1.0f, "60/50", true},
        {0, 0, 0.0f, "0/0", true},  // an empty bar, claimable at once
        {-3, 10, 0.0f, "-3/10", false},   {10, 10, 1.0f, "10/10", true},
    };
    for (const auto& c : cases) {
        const GoalProgress goal{c.progress, c.target};
        EXPECT_FLOAT_EQ(goal.Fraction(), c.fraction) << c.text;
        EXPECT_EQ(goal.Text(), c.text);
        EXPECT_EQ(goal.IsReached(), c.reached) << c.text;
    }
}

// Progress matters only while a title is AVAILABLE: 3 of 20 shows the count, 20 of 20 offers the
// claim. After that the status alone decides, which is why 25 of 20 gives three different results
// in the last three cases.
TEST(GloryHallRowLookTest, CaptionsSpritesAndClicksByStatus) {
    using Click = GloryHallRowLook::Click;
    const struct {
        std::string_view status;
        GoalProgress progress;
        const char* caption;
        std::string_view sprite;
        Click click;
    } cases[] = {
        {Status::AVAILABLE, {3, 20}, "3/20", "", Click::Nothing},
        {Status::AVAILABLE, {20, 20}, "گرفتن هدیه", "", Click::Claim},
        {Status::COMPLETED, {25, 20}, "انتخاب", "SquareGreen", Click::Select},
        {Status::SELECTED, {25, 20}, "لقب شما", "SquareBlue", Click::Nothing},
        // Any other status looks like an unclaimed title but cannot be claimed.
        {Status::LOCKED, {25, 20}, "گرفتن هدیه", "", Click::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status));
        const GloryHallRowLook look = GloryHallRowLook::Of(c.status, c.progress);
        EXPECT_EQ(look.caption, c.caption);
        EXPECT_EQ(look.sprite, c.sprite);
        EXPECT_EQ(GloryHallRowLook::ClickOf(c.status, c.progress), c.click);
    }
}

TEST(LuckyWheelGeometryTest, SevenSectorsCloseTheCircle) {
    const LuckyWheelGeometry seven(7);
    EXPECT_FLOAT_EQ(seven.Step(), 360.0f / 7);
    // Each fill is a little more than a seventh, so neighbouring sectors overlap slightly instead
    // of leaving a gap.
    EXPECT_FLOAT_EQ(seven.Fill(), 1.0f / 7 + 0.001f);
    EXPECT_FLOAT_EQ(seven.IconRotation(3), 3 * 360.0f / 7);
    // The fill sweeps clockwise from the image's top: half a step either side of the icon.
    EXPECT_FLOAT_EQ(seven.SectorRotation(0), 180.0f / 7);
    EXPECT_NEAR(7 * seven.Step(), 360.0f, 1e-3);
    // A wheel without sectors must not divide by zero: its step is 0, and -1 says there is no
    // sector to point at.
    EXPECT_FLOAT_EQ(LuckyWheelGeometry(0).Step(), 0);
    EXPECT_EQ(LuckyWheelGeometry(0).NearestSector(10), -1);
}

// Icon i stands at i steps plus the turn, and the sector nearest the pointer wins. With 8 sectors
// a step is 45, so after a turn of 45 icon 7 is at 315 + 45 = 360, under the pointer. The change
// comes at half a step, 22.5, hence 0 for 22 and 7 for 23; full turns drop out, so 1845 acts like
// 45.
TEST(LuckyWheelGeometryTest, TheSectorUnderThePointerForAWheelTurnedSoFar) {
    // The wheel turns counter-clockwise, so the icons that were to the right of the
    // pointer (the last ones) come under it first.
    const struct {
        int sectors;
        double turn;
        double pointer;
        int sector;
    } cases[] = {
        {8, 0, 0, 0},
        {8, 1800, 0, 0},
        {8, 45, 0, 7},
        {8, 1845, 0, 7},
        {8, 22, 0, 0},
        {8, 23, 0, 7},
        {8, 3599, 0, 0},
        {8, 180, 0, 4},
        {8, 90, 90, 0},
        {8, 0, -90, 6},  // pointers left and right of the wheel
        // Exactly between two icons: the earlier sector.
        {5, 36, 0, 0},
        {5, 108, 0, 3},
        {4, 45, 0, 0},
        {4, 135, 0, 2},
        {7, 360.0 / 7, 0, 6},
        {1, 2500, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sectors) + " sectors turned " + std::to_string(c.turn));
        EXPECT_EQ(LuckyWheelGeometry(c.sectors).NearestSector(c.turn, c.pointer), c.sector);
    }
}

// The rule asks whether the dates are equal, not how much time has passed or which is later. A
// spin stored at 23:00 yesterday gives a new chance at 9:30, and so does a date in the future.
TEST(LuckySpinChancesTest, OneFreeSpinPerCalendarDate) {
    const engine::LocalDateTime now{2026, 3, 5, 9, 30, 0, 0};
    const struct {
        const char* stored;
        bool chance;
    } cases[] = {
        {"", true},
        {"2026-03-05T00:00:01.000", false},
        {"2026-03-05T23:59:59", false},
        {"2026-03-04T23:00:00.000", true},
        // The same day of another month, or of another year, is another day.
        {"2026-02-05T23:00:00.000", true},
        {"2025-03-05T10:00:00.000", true},
        // A clock set back: not today either.
        {"2026-03-06T08:00:00.000", true},
        // Unreadable: as if nothing were stored.
        {"5/3/2026 9:30 AM", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(LuckySpinChances::IsChanceGiven(c.stored, now), c.chance);
    }
}

// Unlike the spin rule, an empty or unreadable record gives no answer at all rather than true, so
// a caller must handle three outcomes. Twenty minutes across midnight, 23:50 to 00:10, already
// make a new day, and the first of February is not the first of March.
TEST(DailyQuestResetTest, ANewDayIsAnotherCalendarDateThanTheRecordedOne) {
    const engine::LocalDateTime now{2026, 3, 1, 0, 10, 0, 0};
    const struct {
        const char* recorded;
        std::optional<bool> newDay;
    } cases[] = {
        {"", std::nullopt},
        {"not a time", std::nullopt},
        {"2026-03-01T00:00:00.000", false},
        {"2026-02-28T23:50:00.000", true},
        {"2026-02-01T00:05:00.000", true},
        {"2025-03-01T00:05:00.000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recorded);
        EXPECT_EQ(DailyQuestReset::IsNewDaySince(c.recorded, now), c.newDay);
    }
}

}  // namespace
}  // namespace game
