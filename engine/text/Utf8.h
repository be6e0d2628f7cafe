#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text is UTF-8 at the edges and code points inside. Malformed bytes decode
// as U+FFFD, one per bad byte, so outside text never stops a layout.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace engine
