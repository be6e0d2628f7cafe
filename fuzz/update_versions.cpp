// The version texts of the force-update object compared with the game's own:
// the input is two versions, one a line.
#include <stdexcept>
#include <string_view>

#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzJson.h"
#include "game/game_server/UpdateVersions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = quorel::fuzz::Text(data, size);
    const std::size_t newline = text.find('\n');
    const std::string_view app = text.substr(0, newline);
    const std::string_view last = newline == std::string_view::npos ? "" : text.substr(newline + 1);
    (void)game::IsForcedUpdate(app, {std::string(last)});
    try {
        const bool older = game::ShouldOptionalUpdate(app, last);
        // Older both ways round would offer an update forever.
        quorel::fuzz::Require(!(older && game::ShouldOptionalUpdate(last, app)),
                              "each version is older than the other");
        quorel::fuzz::Require(!game::ShouldOptionalUpdate(app, app),
                              "a version is older than itself");
    } catch (const std::invalid_argument&) {
        // Not comparable: no update offered.
    }
    return 0;
}
