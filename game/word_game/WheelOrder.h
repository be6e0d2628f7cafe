#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The wheel's order: indexes[j] is the letter of the level's word shown at slot j.
struct WheelOrder {
    // 0 .. slots - 1 shuffled with a fixed seed.
    static std::vector<int> First(int slots, int seed);
    // Reshuffles (unseeded) until at least one slot changes. A wheel of fewer
    // than two letters has no other order: it is left alone and false returned.
    static bool Reshuffle(std::vector<int>& indexes);
    // The letters in slot order.
    static std::u32string PanWord(std::u32string_view word, const std::vector<int>& indexes);
    // The slot that shows letter `letter`.
    static int SlotOf(const std::vector<int>& indexes, int letter);
};

}  // namespace game
