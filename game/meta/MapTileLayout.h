#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Math.h"

namespace game {

// Where a map tile's art puts its level buttons and trees, in art pixels (origin
// top left, y down).
struct MapTileArt {
    std::vector<engine::Vec2> levels;  // one per level of the tile
    std::vector<engine::Vec2> trees;
};

// The tile layout of the package (sprites/map/tile-layout.json): each tile template's
// key and art. Throws when the text is not one, or a tile has not one point per level.
std::vector<std::pair<std::string, MapTileArt>> ParseMapTileLayout(std::string_view text);

}  // namespace game
