/*
 * Widens the span of levels the map's tiles cover and hands out places for new tiles; the Take
 * functions here return the current offset and then step it by ten.
 */
#include "game/meta/MapArithmetic.h"

namespace game {

std::optional<TileRange> TileLedger::InitTile(int levelNumber) {
    if (levelNumber < 0)
        return std::nullopt;
    const int s = MapArithmetic::TileStart(levelNumber);
    if (leastIndex >= s)
        leastIndex = s;
    if (lastIndex < s + MapArithmetic::kLevelsPerTile)
        lastIndex = s + MapArithmetic::kLevelsPerTile;
    return TileRange{s, s + MapArithmetic::kLevelsPerTile};
}

std::optional<TileRange> TileLedger::StartAt(int counter) {
    std::optional<TileRange> first = InitTile(counter);
    // Set outright, because InitTile only lowers leastIndex: from 0, counter 25 would leave it at
    // 0, not 20.
    leastIndex = MapArithmetic::TileStart(counter);
    return first;
}

int TileLedger::TakeTopOffset() {
    const int offset = lastVerticalPos;
    lastVerticalPos += MapArithmetic::kLevelsPerTile;
    return offset;
}

int TileLedger::TakeBottomOffset() {
    const int offset = leastVerticalPos;
    leastVerticalPos -= MapArithmetic::kLevelsPerTile;
    return offset;
}

}  // namespace game
