/*
 * Lays out Persian and mixed text with the real test fonts and checks line breaks, sizes, font
 * fallback, alignment and outline padding. Expected positions and box widths are mostly measured
 * through the same LayoutText call, so the tests state relations between layouts and do not depend
 * on exact glyph widths. Segments come out in visual order, so ReadingOrder turns a line back into
 * readable text before it is compared.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/text/FontCache.h"
#include "tests/engine/text/Fonts.h"

namespace engine {
namespace {

using test_fonts::Style;

// The text of a line in reading order (its segments are in visual order).
std::string ReadingOrder(const TextLine& line, bool rightToLeft = true) {
    // In a right-to-left line the rightmost segment is read first, so the segments are walked
    // backwards; the text inside each is already in reading order. Visual segments "ABC", "سلام "
    // become "سلام ABC".
    std::string text;
    if (rightToLeft) {
        for (auto it = line.segments.rbegin(); it != line.segments.rend(); ++it) {
            text += it->text;
        }
    } else {
        for (const TextSegment& segment : line.segments) {
            text += segment.text;
        }
    }
    return text;
}

// Splits at whitespace and drops it, so texts compare equal even where a line break has swallowed
// the spaces.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// GoogleTest builds a new fixture for each test, so a font cache is shared by the layouts of one
// test but not between tests.
class TextLayoutTest : public ::testing::Test {
protected:
    // A maximum width of 0 means no wrapping, so this is the natural width of the text.
    float Width(const std::string& text, const TextStyle& style = Style()) {
        return LayoutText(fonts_, text, style, 0).size.x;
    }

    FontCache fonts_;
};

// The bound 0.75 * 4 means that four joined letters must be narrower than three isolated ones.
TEST_F(TextLayoutTest, ShapingJoinsLetters) {
    // Joined forms of beh are a fraction of the isolated letter's width.
    EXPECT_LT(Width("بببب"), 0.75f * 4 * Width("ب"));
}

TEST_F(TextLayoutTest, WrapsAtWordsWithinTheWidth) {
    const std::string message = "یک دو سه چهار پنج شش هفت هشت نه ده";
    // Just enough for the first three words, so the first line must break before the fourth.
    const float maxWidth = Width("یک دو سه") + 1;
    const TextLayout layout = LayoutText(fonts_, message, Style(), maxWidth);
    // An assertion that stops the test, since the next line reads lines[0].
    ASSERT_GT(layout.lines.size(), 2u);
    EXPECT_EQ(ReadingOrder(layout.lines[0]), "یک دو سه");
    std::vector<std::string> words;
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, maxWidth);
        for (const std::string& word : Words(ReadingOrder(line))) {
            words.push_back(word);
        }
    }
    EXPECT_EQ(words, Words(message)) << "every word once, in order";
}

TEST_F(TextLayoutTest, LineBreaksAndLongWords) {
    const TextStyle style = Style();
    // Widths are measured with the same style, so "exact fit" really has no slack: a layout that
    // needed even a little more than the measured width would break that line. Cases with width 0
    // break only at newlines.
    const struct {
        const char* name;
        std::string text;
        float maxWidth;
        std::vector<std::string> lines;
    } cases[] = {
        {"exact fit stays whole", "سلام دنیا", Width("سلام دنیا"), {"سلام دنیا"}},
        {"a word wider than the box keeps its own line",
         "کوتاه بسیاربسیارطولانی کوتاه",
         Width("کوتاه"),
         {"کوتاه", "بسیاربسیارطولانی", "کوتاه"}},
        {"newlines always break, empty lines stay", "الف\nب\n\nج", 0, {"الف", "ب", "", "ج"}},
        {"spaces at a break vanish", "سلام    دنیا", Width("سلام") + 1, {"سلام", "دنیا"}},
        {"carriage returns are dropped", "الف\r\nب", 0, {"الف", "ب"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextLayout layout = LayoutText(fonts_, c.text, style, c.maxWidth);
        std::vector<std::string> lines;
        for (const TextLine& line : layout.lines) {
            lines.push_back(ReadingOrder(line));
        }
        EXPECT_EQ(lines, c.lines);
    }
}

// The same rule that lets spaces vanish at a wrap holds at the end of a text that does not wrap.
TEST_F(TextLayoutTest, TrailingSpacesTakeNoWidth) {
    EXPECT_EQ(Width("سلام   "), Width("سلام"));
}

TEST_F(TextLayoutTest, MeasurementGrowsWithTheText) {
    const std::vector<std::string> words = Words("این یک پیام طولانی برای آزمایش اندازه است");
    std::string text;
    float previousWidth = 0;
    float previousHeight = 0;
    // The height of one unwrapped line, against which every longer unwrapped text is compared.
    const float singleLine = LayoutText(fonts_, "این", Style(), 0).size.y;
    for (const std::string& word : words) {
        // The space goes only between words, so the text never starts with one.
        text += (text.empty() ? "" : " ") + word;
        const Vec2 unwrapped = LayoutText(fonts_, text, Style(), 0).size;
        EXPECT_GT(unwrapped.x, previousWidth) << text;
        EXPECT_EQ(unwrapped.y, singleLine) << text;
        previousWidth = unwrapped.x;

        const Vec2 wrapped = LayoutText(fonts_, text, Style(), 400).size;
        EXPECT_LE(wrapped.x, 400) << text;
        // Adding a word may fill the current line or open a new one, but must never lower the
        // block, so equal heights are allowed.
        EXPECT_GE(wrapped.y, previousHeight) << text;
        previousHeight = wrapped.y;
    }
    EXPECT_GT(previousHeight, 2 * singleLine) << "the whole sentence needs several lines";
}

TEST_F(TextLayoutTest, HeightFollowsLinesAndSpacing) {
    const TextLayout one = LayoutText(fonts_, "الف", Style(), 0);
    const TextLayout three = LayoutText(fonts_, "الف\nب\nج", Style(), 0);
    // Only the steps between lines use lineHeight: three lines have two steps, added to the height
    // of a single line.
    EXPECT_FLOAT_EQ(three.size.y, one.size.y + 2 * one.lineHeight);
    TextStyle tight = Style();
    tight.lineSpacing = 0.5f;
    const TextLayout closer = LayoutText(fonts_, "الف\nب\nج", tight, 0);
    // At spacing 0.5 the two steps shrink to half each, together one full lineHeight, while the
    // single-line part stays as it was.
    EXPECT_FLOAT_EQ(closer.size.y, one.size.y + one.lineHeight);
}

TEST_F(TextLayoutTest, CharactersMissingFromTheMainFontUseTheFallback) {
    // Index 0 is the main font and 1 the first fallback. A segment ends where the font or the
    // direction changes, so "سلام 45" splits although one font serves both parts.
    const struct {
        const char* text;
        std::vector<std::pair<std::string, std::size_t>> segments;  // visual order, font index
    } cases[] = {
        {"سلام ABC", {{"ABC", 1}, {"سلام ", 0}}},
        // Noto Sans Arabic has digits but no brackets; RTL mirrors them in place.
        {"(۱۲)", {{")", 1}, {"۱۲", 0}, {"(", 1}}},
        {"سلام 45", {{"45", 0}, {"سلام ", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout layout = LayoutText(fonts_, c.text, Style(), 0);
        ASSERT_EQ(layout.lines.size(), 1u);
        std::vector<std::pair<std::string, std::size_t>> segments;
        for (const TextSegment& segment : layout.lines[0].segments) {
            segments.emplace_back(segment.text, segment.font);
        }
        EXPECT_EQ(segments, c.segments);
    }
    // With no fallback to turn to, letters the main font lacks stay assigned to index 0.
    TextStyle noFallback = Style();
    noFallback.font.fallbacks.clear();
    const TextLayout alone = LayoutText(fonts_, "سلام ABC", noFallback, 0);
    for (const TextSegment& segment : alone.lines[0].segments) {
        EXPECT_EQ(segment.font, 0u);
    }
}

TEST_F(TextLayoutTest, AlignmentPlacesShorterLines) {
    TextStyle style = Style();
    const std::string text = "کوتاه\nیک خط بسیار بلندتر";
    // The longer line sets the width of the block, so the room left for the short line is content
    // - shortLine. With widths 500 and 120, that would put it at 380 for right, 190 for centre and
    // 0 for left.
    const float content = Width("یک خط بسیار بلندتر");
    const float shortLine = Width("کوتاه");
    const struct {
        TextAlignment alignment;
        float x;
    } cases[] = {
        {TextAlignment::Right, content - shortLine},
        {TextAlignment::Center, std::round((content - shortLine) / 2)},
        {TextAlignment::Left, 0},
    };
    for (const auto& c : cases) {
        style.alignment = c.alignment;
        const TextLayout layout = LayoutText(fonts_, text, style, 0);
        ASSERT_EQ(layout.lines.size(), 2u);
        // The front segment is the leftmost one, so its x is where the line starts on screen. The
        // tolerance of 1 allows for rounding to whole units.
        EXPECT_NEAR(layout.lines[0].segments.front().x, c.x, 1) << static_cast<int>(c.alignment);
        // The longest line fills the block, so it starts at 0 whatever the alignment.
        EXPECT_EQ(layout.lines[1].segments.front().x, 0);
    }
}

TEST_F(TextLayoutTest, OutlinePadsTheBlock) {
    TextStyle outlined = Style();
    outlined.outlineWidth = 3;
    const Vec2 plain = LayoutText(fonts_, "سلام", Style(), 0).size;
    const Vec2 padded = LayoutText(fonts_, "سلام", outlined, 0).size;
    // An outline of 3 is added on both sides, so each dimension grows by 6.
    EXPECT_EQ(padded.x, plain.x + 6);
    EXPECT_EQ(padded.y, plain.y + 6);
}

TEST_F(TextLayoutTest, EmptyTextAndMissingFontsLayOutNothing) {
    EXPECT_TRUE(LayoutText(fonts_, "", Style(), 0).lines.empty());
    EXPECT_EQ(LayoutText(fonts_, "", Style(), 0).size, (Vec2{}));

    LogCapture log;
    // The error below is expected, so it is kept off the console; the capture still receives it.
    Log::SetStandardErrorEnabled(false);
    TextStyle missing = Style();
    // The fallback list is empty too, so there is no face at all to lay the text out with.
    missing.font = {"/nonexistent/font.ttf", {}};
    const TextLayout layout = LayoutText(fonts_, "سلام", missing, 0);
    EXPECT_TRUE(layout.lines.empty());
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "/nonexistent/font.ttf"));
    // The switch is global, so it is turned back on for the tests that run after this one.
    Log::SetStandardErrorEnabled(true);
}

}  // namespace
}  // namespace engine
