#pragma once

#include <array>
#include <string_view>

#include "game/core/Progression.h"

namespace game {

// The progression counters of the arenas' finished runs, by arena index (1 to 3).
struct ArenaProgressionNames {
    using Table = std::array<std::string_view, 3>;
    using P = Progression;
    static constexpr Table Win = {P::ARENA_1_WIN, P::ARENA_2_WIN, P::ARENA_3_WIN};
    static constexpr Table Lose = {P::ARENA_1_LOSE, P::ARENA_2_LOSE, P::ARENA_3_LOSE};
    static constexpr Table Done = {P::ARENA_1_DONE, P::ARENA_2_DONE, P::ARENA_3_DONE};
    static constexpr Table DailyWin = {P::DAILY_ARENA_1_WIN, P::DAILY_ARENA_2_WIN,
                                       P::DAILY_ARENA_3_WIN};
    static constexpr Table DailyLose = {P::DAILY_ARENA_1_LOSE, P::DAILY_ARENA_2_LOSE,
                                        P::DAILY_ARENA_3_LOSE};
    static constexpr Table DailyDone = {P::DAILY_ARENA_1_DONE, P::DAILY_ARENA_2_DONE,
                                        P::DAILY_ARENA_3_DONE};

    // The table's key for the arena; empty for an index outside 1 to 3.
    static constexpr std::string_view Of(const Table& table, int index) {
        return index >= 1 && index <= 3 ? table[static_cast<std::size_t>(index - 1)]
                                        : std::string_view{};
    }
};

}  // namespace game
