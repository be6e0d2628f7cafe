#include "engine/text/Bidi.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/platform/Utf8.h"

namespace engine {
namespace {

using Runs = std::vector<std::pair<std::string, bool>>;  // text, right to left; visual order

Runs VisualRuns(const BidiParagraph& paragraph, std::size_t start, std::size_t end) {
    Runs runs;
    for (const BidiRun& run : paragraph.VisualRuns(start, end)) {
        runs.emplace_back(EncodeUtf8(paragraph.Text().substr(run.start, run.length)),
                          run.rightToLeft);
    }
    return runs;
}

constexpr bool R = true;
constexpr bool L = false;

TEST(BidiTest, RunsComeInVisualOrderWithTheirDirections) {
    const struct {
        const char* text;
        TextDirection direction;
        Runs visual;  // left to right on screen
    } cases[] = {
        {"سلام", TextDirection::RightToLeft, {{"سلام", R}}},
        // Numbers inside Persian read left to right, the sentence right to left.
        {"سطح ۱۲ و 45 سکه",
         TextDirection::RightToLeft,
         {{" سکه", R}, {"45", L}, {" و ", R}, {"۱۲", L}, {"سطح ", R}}},
        {"Hello سلام", TextDirection::RightToLeft, {{" سلام", R}, {"Hello", L}}},
        {"Hello سلام", TextDirection::LeftToRight, {{"Hello ", L}, {"سلام", R}}},
        {"Hello سلام", TextDirection::Auto, {{"Hello ", L}, {"سلام", R}}},
        {"سلام Hello", TextDirection::Auto, {{"Hello", L}, {"سلام ", R}}},
        // Trailing spaces take the paragraph's side: the left end in Persian.
        {"abc  ", TextDirection::RightToLeft, {{"  ", R}, {"abc", L}}},
        {"", TextDirection::RightToLeft, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const BidiParagraph paragraph(DecodeUtf8(c.text), c.direction);
        EXPECT_EQ(VisualRuns(paragraph, 0, paragraph.Text().size()), c.visual);
    }
}

TEST(BidiTest, AutoFallsBackToRightToLeftWithoutStrongLetters) {
    const struct {
        const char* text;
        bool rightToLeft;
    } cases[] = {{"123", true}, {"abc", false}, {"سلام", true}, {"", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(BidiParagraph(DecodeUtf8(c.text), TextDirection::Auto).IsRightToLeft(),
                  c.rightToLeft)
            << c.text;
    }
}

TEST(BidiTest, EachLineOfAParagraphIsReorderedOnItsOwn) {
    // Wrapped after "Hello ": that line ends in a space, which goes to the left end.
    const BidiParagraph paragraph(DecodeUtf8("Hello world سلام"), TextDirection::RightToLeft);
    EXPECT_EQ(VisualRuns(paragraph, 0, 6), (Runs{{" ", R}, {"Hello", L}}));
    EXPECT_EQ(VisualRuns(paragraph, 6, 16), (Runs{{" سلام", R}, {"world", L}}));
}

}  // namespace
}  // namespace engine
