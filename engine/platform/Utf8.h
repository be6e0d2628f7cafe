#pragma once

#include <string>
#include <string_view>

namespace engine {

// Strict UTF-8: overlong forms, surrogates and values past U+10FFFF are invalid.
bool IsValidUtf8(std::string_view text);
// Each byte that starts no valid sequence becomes U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);

}  // namespace engine
