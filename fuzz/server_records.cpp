// The four objects every player reads from the server (force update, shop, the
// operators' messages, the weekly winner) and the profile function's reply.
#include "fuzz/FuzzJson.h"
#include "fuzz/ReplyReaders.h"
#include "game/game_server/ServerRecords.h"
#include "game/game_server/UpdateVersions.h"

using quorel::fuzz::Refused;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = quorel::fuzz::ParseJson({reinterpret_cast<const char*>(data), size});
    if (!json)
        return 0;
    Refused([&] {
        const game::ForceUpdate update = game::ForceUpdate::FromJson(*json);
        (void)game::IsForcedUpdate("1.0.0", update.VersionsToUpdate);
        try {
            (void)game::ShouldOptionalUpdate("1.0.0", update.LastVersion);
        } catch (const std::invalid_argument&) {
            // A version the game cannot compare: no update offered.
        }
    });
    Refused([&] { (void)game::ShopDto::FromJson(*json); });
    Refused([&] { (void)game::AdminMessagesDto::FromJson(*json); });
    Refused([&] { (void)game::TopOneStorageObjectDto::FromJson(*json); });
    Refused([&] { (void)game::UserProfilesDto::FromJson(*json); });
    return 0;
}
