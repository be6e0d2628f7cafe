#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"

namespace game {

// Loads the pictures of avatars, the player's own and those of other players.
struct SpriteLoader {
    // The face (or, with isFullBody, the full body) of the avatar thumbnailName. The sku
    // is only ever a catalogue key, never part of a path; one that names no single
    // avatar picture (an opponent's phone may send anything) gives the default avatar's.
    static engine::Task<engine::Sprite> LoadAvatar(std::string thumbnailName, bool isFullBody);
};

}  // namespace game
