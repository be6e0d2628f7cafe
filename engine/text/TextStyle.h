#pragma once

#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/text/Bidi.h"

namespace engine {

// A typeface as font files: characters the main file lacks are drawn with the
// first fallback that has them (an Arabic-script font usually has no Latin
// letters).
struct FontFace {
    std::string file;
    std::vector<std::string> fallbacks;

    bool operator==(const FontFace&) const = default;
};

// Where lines sit within a text block, and the block within its box.
enum class TextAlignment { Right, Center, Left };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
    FontFace font;
    float size = 36;  // em size in reference units
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::Right;
    TextDirection direction = TextDirection::RightToLeft;
    float lineSpacing = 1;   // times the font's own line height
    float outlineWidth = 0;  // reference units around each glyph; 0 for none
    Color outlineColor = Color::Black();

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
