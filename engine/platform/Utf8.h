#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text is UTF-8 at the edges and code points inside. Strict UTF-8: overlong
// forms, surrogates and values past U+10FFFF are invalid, and each byte that
// starts no valid sequence stands for one U+FFFD, so outside text never stops
// a layout or a save.
bool IsValidUtf8(std::string_view text);
std::string ReplaceInvalidUtf8(std::string_view text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace engine
