#pragma once
// One generated picture and how the catalogue finds it.
#include <string>
#include <vector>

namespace art {

struct Sprite {
    std::string key;
    std::vector<std::string> labels;
    std::string file;  // relative to assets/sprites/
    std::string svg;
};

using Sprites = std::vector<Sprite>;

// One avatar of the shop: its sku and price in the main currency.
struct AvatarEntry {
    std::string sku;
    int fee;
};

// The map draws its trees at this scale, and the tree spots leave room for that size.
inline constexpr double kMapTreeScale = 0.6;

// Where a map tile's level buttons and trees stand, in tile pixels
// (origin top left, y down); levels from the lowest (first) to the highest.
struct TileLayout {
    std::string key;
    std::vector<std::pair<double, double>> levels;
    std::vector<std::pair<double, double>> trees;
};

// Each family appends its sprites.
void AddButtons(Sprites& out);
void AddIcons(Sprites& out);
void AddUiIcons(Sprites& out);
void AddCurrency(Sprites& out);
void AddGameplay(Sprites& out);
void AddBackgrounds(Sprites& out);
void AddMascot(Sprites& out);
void AddEmoji(Sprites& out);
void AddTrees(Sprites& out);
void AddMap(Sprites& out, std::vector<TileLayout>& layouts);
void AddAvatars(Sprites& out, std::vector<AvatarEntry>& catalogue);

}  // namespace art
