#pragma once

#include <string>

#include "game/core/MicsFunc.h"
#include "game/core/SimpleSingleton.h"

namespace game {

// The link of the game's page in the store, for the texts that invite a friend.
class StoreUrlHandler : public SimpleSingleton<StoreUrlHandler> {
public:
    std::string GetUrl() const { return MicsFunc::StorePageUrl(); }
};

}  // namespace game
