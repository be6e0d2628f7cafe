#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Whether the running version is older than the newest published one. Both
// are dot-separated whole numbers compared part by part as numbers; with all
// shared parts equal, the one with fewer parts is older ("1.2" < "1.2.0").
// Throws std::invalid_argument on a part that is not a 32-bit whole number.
bool ShouldOptionalUpdate(std::string_view appVersion, std::string_view lastVersion);

// Whether the running version is one that must update: an exact, case-sensitive match.
bool IsForcedUpdate(std::string_view appVersion, const std::vector<std::string>& versionsToUpdate);

}  // namespace game
