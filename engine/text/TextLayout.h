#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/text/TextStyle.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache;

// A piece of one line shaped with one font in one direction.
struct TextSegment {
    std::string text;      // UTF-8 in logical order; the shaper lays it out
    std::size_t font = 0;  // 0 the face's main file, then 1 + index of its fallback
    bool rightToLeft = false;
    float x = 0;  // left edge within the block's content, alignment applied
    float width = 0;
};

struct TextLine {
    std::vector<TextSegment> segments;  // visual order, left to right
    float width = 0;
    float top = 0;  // of the line's glyph box within the content, downwards
};

// Text broken into lines and directional segments, measured in reference
// units (one unit is one pixel of the block's texture).
struct TextLayout {
    std::vector<TextLine> lines;
    Vec2 size;             // of the whole block, outline included, whole units
    int pixelSize = 0;     // the font's em size
    int padding = 0;       // outline width on every side of the content
    float lineHeight = 0;  // from one line's top to the next
    float ascent = 0;      // of the main file: glyph box top to baseline
};

// Sets what the shaper needs for a segment on `font`.
void PrepareFont(TTF_Font* font, bool rightToLeft);

// Breaks `text` into lines at '\n' and, when `maxWidth` > 0, at spaces so
// that no line is wider than `maxWidth` unless one word alone is. Lines are
// cut from the logical text, then each is put in visual order.
TextLayout LayoutText(FontCache& fonts, std::string_view text, const TextStyle& style,
                      float maxWidth);

}  // namespace engine
