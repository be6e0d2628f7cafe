#pragma once

#include <vector>

namespace word_levels {

// The answer grid's packing, as the game lays a level out: rows of words that stay strictly
// narrower than the area, the cell shrunk from 80 in steps of 10 until the rows fit its height.
// The generator cannot link the game; the content test checks the stored levels against the
// game's own layout code.
constexpr float kGridWidth = 960;
constexpr float kGridHeight = 470;
// Smaller cells are hard to read on a phone.
constexpr int kSmallestReadableCell = 60;

int GridCellSize(const std::vector<int>& answerLengths);

}  // namespace word_levels
