/*
 * Turns a count of seconds into the clock text that Timer shows.
 */
#include "game/sudoku/SudokuRules.h"

#include <cstdio>

namespace game {

std::string SudokuRules::FormatTimer(int seconds) {
    const bool negative = seconds < 0;
    // Widened before negating, since the lowest int has no positive counterpart. For 90061 this
    // leaves 1 day and 3661 s, shown as "1.01:01:01".
    long long s = negative ? -static_cast<long long>(seconds) : seconds;
    const long long days = s / 86400;
    s %= 86400;
    char text[48];
    if (days > 0) {
        std::snprintf(text, sizeof text, "%s%lld.%02lld:%02lld:%02lld", negative ? "-" : "", days,
                      s / 3600, s / 60 % 60, s % 60);
    } else {
        std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", negative ? "-" : "", s / 3600,
                      s / 60 % 60, s % 60);
    }
    return text;
}

}  // namespace game
