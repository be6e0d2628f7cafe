#pragma once

#include <string_view>

namespace game {

// The level number both phones of a match play, from the match id the server
// gave both and the arena they searched in: 101 to 400 in arena 1, 401 to 800
// in arena 2, 701 to 1200 in arena 3, 501 to 800 for any other number. The id
// is read as UTF-16 code units, the way the phones have always hashed it.
int HashStringToStage(std::string_view matchId, int arenaNumber);

}  // namespace game
