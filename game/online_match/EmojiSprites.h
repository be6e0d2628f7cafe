#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class Runtime;
}

namespace game {

// The chat's emoji: the sprites labelled "emoji", each named by its catalogue
// key. A key is only ever looked up in the catalogue, never used as a path.
struct EmojiSprites {
    struct Emoji {
        std::string name;
        engine::Sprite sprite;
    };

    // Every emoji, in the catalogue's order.
    static std::vector<Emoji> All(engine::Runtime& runtime);
    // The emoji with exactly this key; none for a key of no emoji (another
    // phone may send anything).
    static std::optional<engine::Sprite> Find(engine::Runtime& runtime, std::string_view key);
};

}  // namespace game
