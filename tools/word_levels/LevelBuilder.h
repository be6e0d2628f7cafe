#pragma once

#include <vector>

#include "tools/word_levels/Letters.h"
#include "tools/word_levels/WordPool.h"

namespace word_levels {

constexpr int kLevelCount = 2000;
// The pool's most frequent words; every one that a wheel can hold should be an answer.
constexpr int kTopWords = 2000;

struct Level {
    int position = 0;  // 1-based, in play order
    Counts wheel{};
    int size = 0;              // letters on the wheel
    int base = -1;             // the pool word that spells the whole wheel
    std::vector<int> spelled;  // every pool word the wheel spells (pool indices)
    std::vector<int> usable;   // of those, the words this level may have as answers
    int target = 0;            // answers it should have
    std::vector<int> answers;  // the base first
};

struct BuildReport {
    int required = 0;  // words placed as answers because some wheel spells them
    int trimmed = 0;   // answers taken out again so that the grid keeps readable cells
};

// Every level, in play order; each pool word that some level's wheel spells is an answer of at
// least one level.
std::vector<Level> BuildLevels(const Pool& pool, BuildReport& report);

}  // namespace word_levels
