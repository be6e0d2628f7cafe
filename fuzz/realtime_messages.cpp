// The realtime socket's replies and events the game reads: the matchmaker's
// ticket, the match joined, a match found, players joining and leaving.
#include "fuzz/FuzzJson.h"
#include "fuzz/ReplyReaders.h"
#include "game/game_server/RealtimeMessages.h"

using quorel::fuzz::Refused;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = quorel::fuzz::ParseJson({reinterpret_cast<const char*>(data), size});
    if (!json)
        return 0;
    Refused([&] { (void)game::RealtimeMessages::ReadTicket(*json); });
    Refused([&] { (void)game::RealtimeMessages::ReadMatch(*json); });
    Refused([&] { (void)game::MatchmakerMatched::Read(*json).JoinBody(); });
    Refused([&] { (void)game::MatchPresenceEvent::Read(*json); });
    return 0;
}
