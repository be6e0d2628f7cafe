#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Standard base64 with padding (basic authentication, match data).
std::string Base64Encode(std::string_view bytes);
// Standard or URL-safe alphabet, padding optional (JWT payloads, match data);
// nothing when the text is not base64.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace game
