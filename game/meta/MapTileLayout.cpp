/*
 * Turns the layout's JSON text into pairs of tile key and art, kept in the order of the text. It
 * throws on the first bad entry, so a caller never gets part of a layout.
 */
#include "game/meta/MapTileLayout.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/platform/JsonNumbers.h"
#include "game/meta/MapArithmetic.h"

namespace game {
namespace {

// An empty array gives no points. A point with fewer than two entries throws from at(), and
// entries after the second are ignored.
std::vector<engine::Vec2> Points(const nlohmann::json& array) {
    std::vector<engine::Vec2> points;
    for (const nlohmann::json& point : array) {
        const std::optional<float> x = engine::FloatIn(point.at(0));
        const std::optional<float> y = engine::FloatIn(point.at(1));
        if (!x || !y)
            throw std::runtime_error("a point is not two numbers within range");
        points.push_back({*x, *y});
    }
    return points;
}

}  // namespace

std::vector<std::pair<std::string, MapTileArt>> ParseMapTileLayout(std::string_view text) {
    std::vector<std::pair<std::string, MapTileArt>> tiles;
    const nlohmann::json json = nlohmann::json::parse(text);
    for (const nlohmann::json& tile : json.at("tiles")) {
        MapTileArt art{Points(tile.at("levels")), Points(tile.at("trees"))};
        // The level count is checked here, while trees may be any number, even none.
        if (art.levels.size() != static_cast<std::size_t>(MapArithmetic::kLevelsPerTile))
            throw std::runtime_error("a tile needs exactly ten levels");
        tiles.emplace_back(tile.at("key").get<std::string>(), std::move(art));
    }
    return tiles;
}

}  // namespace game
