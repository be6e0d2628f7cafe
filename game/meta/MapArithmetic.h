#pragma once

#include <optional>

namespace game {

// How a level button on the map is drawn, against the chosen game's counter.
enum class ELevelMark { Passed, Current, Locked };

// What a tap on a level button does, against the counter read afresh.
enum class ELevelClick { ShowLocked, ShowPassed, Play };

// The levels of one tile: startIndex + 1 to endIndex.
struct TileRange {
    int startIndex = 0;
    int endIndex = 0;
    bool operator==(const TileRange&) const = default;
};

// The map's numbers. Levels count from 1, ten to a tile; a tile is named by
// the level offset below its first level (0 for levels 1 to 10).
struct MapArithmetic {
    static constexpr int kLevelsPerTile = 10;
    static constexpr int kTileTemplateCount = 8;

    // The start index of the tile that holds `levelNumber` (integer division, so
    // level 10 sits in the tile of 11 to 20, as the map has always drawn it).
    static constexpr int TileStart(int levelNumber) {
        return levelNumber / kLevelsPerTile * kLevelsPerTile;
    }
    // Which of the "Tile_{n}" templates draws the tile at `index`: 10 to 19 use 1,
    // 70 to 79 use 7, and 0 to 9 and 80 to 89 use 8.
    static constexpr int TileTemplateNumber(int index) {
        const int n = index / kLevelsPerTile % kTileTemplateCount;
        return n == 0 ? kTileTemplateCount : n;
    }
    static constexpr ELevelMark MarkOf(int index, int currentLevel) {
        if (index == currentLevel)
            return ELevelMark::Current;
        return currentLevel < index ? ELevelMark::Locked : ELevelMark::Passed;
    }
    static constexpr ELevelClick ClickOf(int index, int counter) {
        if (counter < index)
            return ELevelClick::ShowLocked;
        return index < counter ? ELevelClick::ShowPassed : ELevelClick::Play;
    }
};

// The tile manager's bookkeeping of which levels the next tile above and below
// receive and where they go, kept apart from the objects so it can be followed
// addition by addition.
class TileLedger {
public:
    // The level offset above the highest tile.
    int lastIndex = 0;
    // The start index of the lowest tile; one below it once the lowest tile is
    // the one under levels 1 to 10.
    int leastIndex = 0;
    // Vertical offsets given to the next tile above and below.
    int lastVerticalPos = 10;
    int leastVerticalPos = -10;

    // The range a tile set up for `levelNumber` holds, widening the known span;
    // nothing for a negative number (the tile keeps its template's look).
    std::optional<TileRange> InitTile(int levelNumber);
    // Map start: the first tile gets the counter's range and the lowest index is
    // that tile's start.
    std::optional<TileRange> StartAt(int counter);

    // The offset of the next tile above, then the next above that is 10 higher.
    int TakeTopOffset();
    int TakeBottomOffset();
    // The level number whose tile goes below: one under the lowest start index.
    int TakeBottomLevel() { return --leastIndex; }
};

// The camera's vertical limits. The top limit is fixed by its first assignment;
// the bottom one follows every tile of levels 1 to 10.
class CameraClamp {
public:
    static constexpr float kUnsetTop = 5000;
    static constexpr float kUnsetBottom = -5000;

    float BottomClamp = kUnsetBottom;

    float TopClamp() const { return topClamp_; }
    // Kept only while the stored value is still the unset one.
    void SetTopClamp(float value) {
        if (topClamp_ == kUnsetTop)
            topClamp_ = value;
    }
    // At most the top, then at least the bottom: the bottom wins when they cross.
    float Apply(float height) const {
        if (height > topClamp_)
            height = topClamp_;
        if (height < BottomClamp)
            height = BottomClamp;
        return height;
    }
    // The camera's new height after the pointer moved `viewportDeltaY` screen
    // heights upward (a full screen is 1) at `dragSpeed`.
    float Drag(float cameraHeight, float viewportDeltaY, float dragSpeed) const {
        return Apply(cameraHeight - viewportDeltaY * dragSpeed);
    }

private:
    float topClamp_ = kUnsetTop;
};

}  // namespace game
