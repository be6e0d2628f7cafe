#pragma once

#include "game/game_server/ApiErrors.h"

namespace quorel::fuzz {

// Runs one of the client's readers of a server reply: refusing a bad reply with
// its reason is what the reader should do; anything else escaping is a finding.
template <class Read>
void Refused(Read read) {
    try {
        read();
    } catch (const game::ReplyError&) {
    }
}

}  // namespace quorel::fuzz
