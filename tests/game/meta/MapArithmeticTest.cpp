/*
 * Checks the map's number rules without a scene: which template a tile uses, how a level is marked
 * and clicked, which levels each tile holds and how far the camera may move. StartMap replays the
 * opening sequence on a TileLedger and records every result, so whole starts can be compared with
 * tables. The ledger and the camera clamp keep state between calls, so the order of calls in these
 * tests is part of what they check.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/meta/MapArithmetic.h"

namespace game {
namespace {

// The number is the tens of the index modulo 8, with 0 read as 8: 79 gives 7, 80 gives 8 mod 8 = 0
// and so 8, and 170 gives 17 mod 8 = 1.
TEST(MapArithmeticTest, TileTemplateNumbersCycleThroughEightWithZeroAsEight) {
    struct Case {
        int index;
        int expected;
    };
    const Case cases[] = {{0, 8},  {9, 8},  {10, 1}, {19, 1}, {20, 2}, {69, 6},
                          {70, 7}, {79, 7}, {80, 8}, {89, 8}, {90, 1}, {170, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(MapArithmetic::TileTemplateNumber(c.index), c.expected) << c.index;
}

// Mark and click must agree: below the counter is passed, equal to it is playable, above it is
// locked.
TEST(MapArithmeticTest, MarksAndClicksAgainstTheCounter) {
    struct Case {
        int index;
        int counter;
        ELevelMark mark;
        ELevelClick click;
    };
    const Case cases[] = {
        {1, 1, ELevelMark::Current, ELevelClick::Play},
        {2, 1, ELevelMark::Locked, ELevelClick::ShowLocked},
        {9, 10, ELevelMark::Passed, ELevelClick::ShowPassed},
        {10, 10, ELevelMark::Current, ELevelClick::Play},
        {11, 10, ELevelMark::Locked, ELevelClick::ShowLocked},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapArithmetic::MarkOf(c.index, c.counter), c.mark) << c.index;
        EXPECT_EQ(MapArithmetic::ClickOf(c.index, c.counter), c.click) << c.index;
    }
}

// The map start as the tile manager runs it: the first tile, then five additions
// started together (top, bottom, top, bottom, bottom) that take their template
// numbers at once and their level ranges as their templates arrive, in order.
struct MapStart {
    std::optional<TileRange> first;
    std::vector<int> templates;
    // An empty entry is a tile that was placed but holds no levels.
    std::vector<std::optional<TileRange>> added;  // in completion order
    std::vector<int> offsets;
    TileLedger ledger;
};

MapStart StartMap(int counter) {
    MapStart start;
    start.first = start.ledger.StartAt(counter);
    const bool tops[] = {true, false, true, false, false};
    // All template numbers are read before any InitTile moves the span. For counter 25 the span is
    // 20 to 30, so the tops both get 3 and the bottoms all get 2. Joined with the loop below, the
    // second top would read 40 and get 4.
    for (bool top : tops) {
        start.templates.push_back(MapArithmetic::TileTemplateNumber(top ? start.ledger.lastIndex
                                                                        : start.ledger.leastIndex));
    }
    for (bool top : tops) {
        if (top) {
            start.offsets.push_back(start.ledger.TakeTopOffset());
            start.added.push_back(start.ledger.InitTile(start.ledger.lastIndex));
        } else {
            // The offset is taken even when no levels are left, so empty tiles still stack
            // downwards instead of sharing a height.
            start.offsets.push_back(start.ledger.TakeBottomOffset());
            start.added.push_back(start.ledger.InitTile(start.ledger.TakeBottomLevel()));
        }
    }
    return start;
}

TEST(TileLedgerTest, MapStartRangesTemplatesAndOffsets) {
    struct Case {
        int counter;
        // The lower bound is not part of the tile: {10, 20} holds levels 11 to 20. That is why
        // counter 10 starts with {10, 20} although level 10 itself belongs to {0, 10}.
        TileRange first;
        std::vector<int> templates;
        std::vector<std::optional<TileRange>> added;
    };
    const std::optional<TileRange> none;
    const Case cases[] = {
        // A new player: levels 1 to 10 first; nothing lies below them.
        {1, {0, 10}, {1, 8, 1, 8, 8}, {TileRange{10, 20}, none, TileRange{20, 30}, none, none}},
        // Level 10 sits in the tile below the first one, which holds 11 to 20.
        {10,
         {10, 20},
         {2, 1, 2, 1, 1},
         {TileRange{20, 30}, TileRange{0, 10}, TileRange{30, 40}, none, none}},
        {25,
         {20, 30},
         {3, 2, 3, 2, 2},
         {TileRange{30, 40}, TileRange{10, 20}, TileRange{40, 50}, TileRange{0, 10}, none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        const MapStart start = StartMap(c.counter);
        EXPECT_EQ(start.first, c.first);
        EXPECT_EQ(start.templates, c.templates);
        EXPECT_EQ(start.added, c.added);
        // Tiles above go 10, 20; below -10, -20, -30, whatever their ranges.
        EXPECT_EQ(start.offsets, (std::vector<int>{10, -10, 20, -20, -30}));
    }
}

TEST(TileLedgerTest, NegativeLevelLeavesTheSpanAlone) {
    TileLedger ledger;
    ledger.StartAt(5);
    // Starting at 5 gives the span 0 to 10. A tile below the first level gets no range and must
    // not widen that span, since later tiles are numbered from its ends.
    EXPECT_EQ(ledger.InitTile(-1), std::nullopt);
    EXPECT_EQ(ledger.lastIndex, 10);
    EXPECT_EQ(ledger.leastIndex, 0);
}

TEST(CameraClampTest, FirstTopClampWinsAndTheBottomWinsWhenTheyCross) {
    CameraClamp clamp;
    // Before any clamp is set, the unset limits still bound the camera.
    EXPECT_EQ(clamp.Apply(6000), CameraClamp::kUnsetTop);
    EXPECT_EQ(clamp.Apply(-6000), CameraClamp::kUnsetBottom);

    clamp.SetTopClamp(30);
    // The second call is ignored, so the top stays at 30. BottomClamp is a plain field and can be
    // changed at any time, as happens below.
    clamp.SetTopClamp(50);
    EXPECT_EQ(clamp.TopClamp(), 30);
    clamp.BottomClamp = -20;

    struct Case {
        float height;
        float expected;
    };
    for (const Case& c : {Case{40, 30}, Case{30, 30}, Case{0, 0}, Case{-25, -20}})
        EXPECT_EQ(clamp.Apply(c.height), c.expected) << c.height;

    clamp.BottomClamp = 40;  // crossed: the bottom wins
    // The top is still 30, so 35 lies above the top and below the bottom at once, and the result
    // is 40.
    EXPECT_EQ(clamp.Apply(35), 40);
    EXPECT_EQ(clamp.Apply(-100), 40);
}

TEST(CameraClampTest, DragMovesAgainstThePointerAtTenWorldUnitsPerScreen) {
    CameraClamp clamp;
    clamp.SetTopClamp(20);
    clamp.BottomClamp = -20;
    // Pulling the map down a quarter screen shows what lies above.
    EXPECT_FLOAT_EQ(clamp.Drag(0, -0.25f, 10), 2.5f);
    // The move is minus the drag times the units per screen: 0 - 0.5 * 10 = -5. The next drag
    // would reach 18 + 10 = 28 and is cut to the top clamp, 20.
    EXPECT_FLOAT_EQ(clamp.Drag(0, 0.5f, 10), -5.0f);
    EXPECT_FLOAT_EQ(clamp.Drag(18, -1.0f, 10), 20.0f);
}

}  // namespace
}  // namespace game
