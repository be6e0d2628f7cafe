/*
 * Checks UTF-8 decoding to code points and back, for good text and for malformed bytes.
 */
#include "engine/platform/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8Test, DecodesAndEncodesEveryLength) {
    const std::string text = "a\u00e9\u0633\U0001F600";  // 1, 2, 3 and 4 bytes
    const std::u32string points = DecodeUtf8(text);
    EXPECT_EQ(points, (std::u32string{U'a', 0xE9, 0x633, 0x1F600}));
    EXPECT_EQ(EncodeUtf8(points), text);
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
    // In these cases each bad byte gives one U+FFFD, not one for the whole sequence: the three
    // bytes of the surrogate give three. Decoding goes on after it, so the "b" behind a stray byte
    // survives.
    const struct {
        const char* name;
        std::string bytes;
        std::u32string points;
    } cases[] = {
        {"stray continuation",
         "a\x80"
         "b",
         {U'a', 0xFFFD, U'b'}},
        {"truncated sequence", "\xD8", {0xFFFD}},
        {"overlong slash", "\xC0\xAF", {0xFFFD, 0xFFFD}},
        {"surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.bytes), c.points) << c.name;
    }
}

}  // namespace
}  // namespace engine
