#include "game/game_server/HashStringToStage.h"

#include <cstdint>

#include "engine/platform/Utf8.h"

namespace game {

int HashStringToStage(std::string_view matchId, int arenaNumber) {
    // 0 and negative arena numbers wrap to large ones and take the last row.
    const std::uint32_t arena = static_cast<std::uint32_t>(arenaNumber) - 1u;
    const std::uint32_t modulus = arena < 3 ? 300 + 100 * arena : 300;
    const std::uint32_t offset = arena < 3 ? 101 + 300 * arena : 501;
    // h stays below the modulus, so h * 31 + a code unit never leaves 32 bits.
    std::uint32_t h = 0;
    const auto add = [&h, modulus](std::uint32_t unit) { h = (h * 31 + unit) % modulus; };
    for (const char32_t point : engine::DecodeUtf8(matchId)) {
        if (point < 0x10000) {
            add(point);
        } else {
            const std::uint32_t above = point - 0x10000;
            add(0xD800 + (above >> 10));
            add(0xDC00 + (above & 0x3FF));
        }
    }
    return static_cast<int>(h + offset);
}

}  // namespace game
