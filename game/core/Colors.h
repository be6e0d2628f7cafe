#pragma once

#include "engine/platform/Math.h"

namespace game {

struct Colors {
    // Opaque grey, 183 on each 8-bit channel.
    static constexpr engine::Color TAB_ACTIVE_COLOR = engine::Color::Hex(0xB7B7B7);
};

}  // namespace game
