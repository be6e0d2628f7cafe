#pragma once

#include <string>
#include <vector>

namespace game {

// One word level as the scene uses it. Letters are code points: a Persian letter
// is one entry here, never its UTF-8 bytes.
struct GameLevelStructure {
    // The wheel's letters, one per slot, already folded.
    std::u32string word;
    // The answers as the level stores them (آ kept), in the loader's order:
    // ascending length, equal lengths in a stable order.
    std::vector<std::u32string> answers;
};

}  // namespace game
