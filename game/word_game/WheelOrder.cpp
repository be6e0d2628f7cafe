/*
 * Makes and reads the list that maps slots to letters; the word itself is never rearranged.
 */
#include "game/word_game/WheelOrder.h"

#include <algorithm>
#include <numeric>

#include "game/core/IListExtensions.h"

namespace game {

std::vector<int> WheelOrder::First(int slots, int seed) {
    std::vector<int> indexes(static_cast<std::size_t>(std::max(slots, 0)));
    std::iota(indexes.begin(), indexes.end(), 0);
    IListExtensions::Shuffle(indexes, seed);
    return indexes;
}

bool WheelOrder::Reshuffle(std::vector<int>& indexes) {
    if (indexes.size() < 2)
        return false;
    const std::vector<int> before = indexes;
    // A shuffle can land on the order it started from, so it is repeated; with distinct indexes,
    // the size check above lets the loop end.
    do {
        IListExtensions::Shuffle(indexes);
    } while (indexes == before);
    return true;
}

std::u32string WheelOrder::PanWord(std::u32string_view word, const std::vector<int>& indexes) {
    std::u32string panWord;
    panWord.reserve(indexes.size());
    // at() throws std::out_of_range for an index beyond the word, so both must belong to the same
    // level.
    for (const int index : indexes)
        panWord.push_back(word.at(static_cast<std::size_t>(index)));
    return panWord;
}

int WheelOrder::SlotOf(const std::vector<int>& indexes, int letter) {
    const auto at = std::find(indexes.begin(), indexes.end(), letter);
    return at == indexes.end() ? -1 : static_cast<int>(at - indexes.begin());
}

}  // namespace game
