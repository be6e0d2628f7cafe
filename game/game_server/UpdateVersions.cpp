/*
 * Answers two separate questions about the running version: whether it is older than the newest
 * one, by numeric order, and whether it is on the must-update list, by its text. The list check
 * does not parse, so a malformed version throws in the first and simply fails to match in the
 * second.
 */
#include "game/game_server/UpdateVersions.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace game {
namespace {

// Each part must be consumed to its last character, so "1.2b", "1..2", "1." and an empty text
// throw.
std::vector<std::int32_t> Parts(std::string_view version) {
    std::vector<std::int32_t> parts;
    for (;;) {
        const std::size_t dot = version.find('.');
        const std::string_view part = version.substr(0, dot);
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            throw std::invalid_argument("not a version: '" + std::string(version) + "'");
        parts.push_back(value);
        if (dot == std::string_view::npos)
            return parts;
        version.remove_prefix(dot + 1);
    }
}

}  // namespace

bool ShouldOptionalUpdate(std::string_view appVersion, std::string_view lastVersion) {
    const std::vector<std::int32_t> app = Parts(appVersion);
    const std::vector<std::int32_t> last = Parts(lastVersion);
    // The first differing part decides: "1.9" is older than "1.10" because 9 < 10, although as
    // text it would sort later.
    for (std::size_t i = 0; i < app.size() && i < last.size(); ++i) {
        if (app[i] != last[i])
            return app[i] < last[i];
    }
    return app.size() < last.size();
}

bool IsForcedUpdate(std::string_view appVersion, const std::vector<std::string>& versionsToUpdate) {
    for (const std::string& version : versionsToUpdate) {
        if (version == appVersion)
            return true;
    }
    return false;
}

}  // namespace game
