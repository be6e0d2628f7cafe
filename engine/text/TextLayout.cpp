/*
 * Turns UTF-8 text into positioned lines of segments, each with one font and one direction.
 * LayoutText opens the fonts, splits the text at newlines and has LayoutParagraph wrap each
 * paragraph, which builds candidate lines through LineBuilder and keeps the last that fits.
 * Alignment waits until all lines exist, since it needs the widest one. Measuring changes settings
 * on fonts shared through the cache and no LockSize is taken here, so the caller has to hold it
 * for the pixel size.
 */
#include "engine/text/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/text/Bidi.h"
#include "engine/text/FontCache.h"
#include "engine/platform/Utf8.h"

namespace engine {
namespace {

// The fonts of a face at one size: main file first, then the fallbacks.
// Files that cannot be opened are left out.
struct FontChain {
    std::vector<TTF_Font*> fonts;
    std::vector<std::size_t> indices;  // each font's index in the face (TextSegment::font)
};

// With a main file that cannot be opened and two fallbacks that can, indices becomes 1, 2:
// positions in the chain and in the face then differ.
FontChain OpenFace(FontCache& fonts, const FontFace& face, int pixelSize) {
    FontChain chain;
    auto add = [&](const std::string& file, std::size_t index) {
        if (TTF_Font* font = fonts.Get(file, pixelSize)) {
            chain.fonts.push_back(font);
            chain.indices.push_back(index);
        }
    };
    add(face.file, 0);
    for (std::size_t i = 0; i < face.fallbacks.size(); ++i) {
        add(face.fallbacks[i], i + 1);
    }
    return chain;
}

// Other white space, such as a tab or a no-break space, counts as part of a word.
bool IsBreakSpace(char32_t c) {
    return c == U' ' || c == U'\u200B';
}

// The font for `c`: the current one when it has the glyph, so spaces and
// marks stay with their neighbours; else the first that has it.
std::size_t ChooseFont(const FontChain& chain, char32_t c, std::size_t current) {
    // Needs a chain with at least one font; LayoutText returns early otherwise.
    if (TTF_GlyphIsProvided32(chain.fonts[current], c)) {
        return current;
    }
    for (std::size_t i = 0; i < chain.fonts.size(); ++i) {
        if (TTF_GlyphIsProvided32(chain.fonts[i], c)) {
            return i;
        }
    }
    return current;  // nobody has it: the missing-glyph box of the current font
}

float MeasureSegment(TTF_Font* font, const std::string& text, bool rightToLeft) {
    // The same font may have served a run of the other direction just before, so it is set up
    // again for each measurement.
    PrepareFont(font, rightToLeft);
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, &height);
    return static_cast<float>(width);
}

class LineBuilder {
public:
    LineBuilder(const FontChain& chain, const BidiParagraph& bidi) : chain_(chain), bidi_(bidi) {}

    // Splits each visual run into pieces by font, measures them and places them from x = 0
    // rightwards. An empty range gives a line of width 0 with no segments.
    TextLine Build(std::size_t start, std::size_t end) const {
        TextLine line;
        const std::u32string& text = bidi_.Text();
        for (const BidiRun& run : bidi_.VisualRuns(start, end)) {
            std::vector<std::u32string> pieces;
            std::vector<std::size_t> pieceFonts;
            // Each run starts by trying the first font of the chain. After a switch, the fallback
            // is kept until it lacks a glyph, even if the first font has the next one.
            std::size_t current = 0;
            for (std::size_t i = run.start; i < run.start + run.length; ++i) {
                const std::size_t font = ChooseFont(chain_, text[i], current);
                if (pieces.empty() || font != current) {
                    pieces.emplace_back();
                    pieceFonts.push_back(font);
                    current = font;
                }
                pieces.back().push_back(text[i]);
            }
            std::vector<TextSegment> segments;
            for (std::size_t p = 0; p < pieces.size(); ++p) {
                TextSegment segment;
                segment.text = EncodeUtf8(pieces[p]);
                segment.font = pieceFonts[p];
                segment.rightToLeft = run.rightToLeft;
                segment.width =
                    MeasureSegment(chain_.fonts[pieceFonts[p]], segment.text, run.rightToLeft);
                segments.push_back(std::move(segment));
            }
            if (run.rightToLeft) {
                // Pieces were collected in reading order; in a right-to-left run the piece read
                // first belongs furthest right.
                std::reverse(segments.begin(), segments.end());
            }
            for (TextSegment& segment : segments) {
                segment.x = line.width;
                line.width += segment.width;
                line.segments.push_back(std::move(segment));
            }
        }
        return line;
    }

private:
    const FontChain& chain_;
    const BidiParagraph& bidi_;
};

void LayoutParagraph(const FontChain& chain, std::u32string_view paragraph, const TextStyle& style,
                     float maxWidth, std::vector<TextLine>& lines) {
    const BidiParagraph bidi(paragraph, style.direction);
    const LineBuilder builder(chain, bidi);
    const std::size_t n = paragraph.size();
    // Used only when there is no wrapping; the loop below ends lines at a word's end, so it leaves
    // trailing break spaces out by itself.
    std::size_t end = n;
    while (end > 0 && IsBreakSpace(paragraph[end - 1])) {
        --end;
    }
    if (maxWidth <= 0) {
        lines.push_back(builder.Build(0, end));
        return;
    }
    // Greedy: add words while the line fits; a word too wide alone gets its own line.
    std::size_t lineStart = 0;
    std::size_t lineEnd = 0;
    TextLine accepted = builder.Build(0, 0);
    std::size_t wordStart = 0;
    while (true) {
        std::size_t wordEnd = wordStart;
        while (wordEnd < n && !IsBreakSpace(paragraph[wordEnd])) {
            ++wordEnd;
        }
        // Rebuilt from the line's start instead of adding the word's width, because a further word
        // can change the order of the runs and the split into segments.
        TextLine candidate = builder.Build(lineStart, wordEnd);
        // Equal ends mean the line holds no word yet, so the word is taken whatever its width.
        // With maxWidth 100, words of 40 and spaces of 10, two words make 90 and fit; a third
        // makes 140 and starts a new line.
        if (lineEnd == lineStart || candidate.width <= maxWidth) {
            accepted = std::move(candidate);
            lineEnd = wordEnd;
        } else {
            lines.push_back(std::move(accepted));
            // wordStart is already past the spaces before the word, so those at a wrap belong to
            // neither line.
            lineStart = wordStart;
            lineEnd = wordEnd;
            accepted = builder.Build(lineStart, lineEnd);
        }
        std::size_t next = wordEnd;
        while (next < n && IsBreakSpace(paragraph[next])) {
            ++next;
        }
        if (next >= n) {
            break;
        }
        wordStart = next;
    }
    // Reached for an empty or all-space paragraph too, which therefore still takes up one empty
    // line.
    lines.push_back(std::move(accepted));
}

}  // namespace

// The settings stay on the font until the next call, so drawing a segment needs the same call
// first to be shaped as it was measured.
void PrepareFont(TTF_Font* font, bool rightToLeft) {
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, rightToLeft ? "Arab" : "Latn");
}

TextLayout LayoutText(FontCache& fonts, std::string_view text, const TextStyle& style,
                      float maxWidth) {
    TextLayout layout;
    // A size that rounds to 0, such as 0.3, becomes 1 pixel.
    layout.pixelSize = std::max(1, static_cast<int>(std::lround(style.size)));
    layout.padding = std::max(0, static_cast<int>(std::lround(style.outlineWidth)));
    const FontChain chain = OpenFace(fonts, style.font, layout.pixelSize);
    // Past this point there is at least one font and at least one line, which front() and the
    // size() - 1 below rely on.
    if (text.empty() || chain.fonts.empty()) {
        return layout;
    }
    // The first font that opened, possibly a fallback. It alone sets the vertical metrics,
    // whatever fonts a line uses.
    TTF_Font* main = chain.fonts.front();
    const float glyphBox = static_cast<float>(TTF_FontHeight(main));
    layout.ascent = static_cast<float>(TTF_FontAscent(main));
    layout.lineHeight = static_cast<float>(TTF_FontLineSkip(main)) * style.lineSpacing;

    const std::u32string codePoints = DecodeUtf8(text);
    std::size_t start = 0;
    // The comparison includes the end so that a final newline yields a last empty line: "a\n" has
    // size 2, and start = 2 still gives an empty paragraph.
    while (start <= codePoints.size()) {
        std::size_t end = codePoints.find(U'\n', start);
        if (end == std::u32string::npos) {
            end = codePoints.size();
        }
        std::u32string paragraph = codePoints.substr(start, end - start);
        std::erase(paragraph, U'\r');
        LayoutParagraph(chain, paragraph, style, maxWidth, layout.lines);
        start = end + 1;
    }

    // Segments were built with indices into the chain; give them the face's.
    float contentWidth = 0;
    for (const TextLine& line : layout.lines) {
        contentWidth = std::max(contentWidth, line.width);
    }
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        line.top = static_cast<float>(i) * layout.lineHeight;
        float shift = 0;
        switch (style.alignment) {
            case TextAlignment::Right:
                shift = contentWidth - line.width;
                break;
            case TextAlignment::Center:
                // Keeps the shift on whole pixels: a line of 50 in a content width of 101 moves by
                // 26, not 25.5.
                shift = std::round((contentWidth - line.width) / 2);
                break;
            case TextAlignment::Left:
                shift = 0;
                break;
        }
        for (TextSegment& segment : line.segments) {
            segment.x += shift;
            segment.font = chain.indices[segment.font];
        }
    }
    // The last line counts with its glyph box, not the line spacing: three lines at 20 with a box
    // of 18 make 58.
    const float contentHeight =
        static_cast<float>(layout.lines.size() - 1) * layout.lineHeight + glyphBox;
    // Padding is added on both sides of the size only; segment x and line top do not include it.
    layout.size = {std::ceil(contentWidth) + 2.0f * layout.padding,
                   std::ceil(contentHeight) + 2.0f * layout.padding};
    return layout;
}

}  // namespace engine
