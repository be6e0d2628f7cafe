#pragma once

#include "engine/text/TextStyle.h"

// The game's bundled faces, as the tests use them.
namespace test_fonts {

inline engine::FontFace Persian() {
    return {QUOREL_ASSETS_DIR "/fonts/NotoSansArabic-Regular.ttf",
            {QUOREL_ASSETS_DIR "/fonts/NotoSans-Regular.ttf"}};
}

inline engine::TextStyle Style(float size = 64) {
    engine::TextStyle style;
    style.font = Persian();
    style.size = size;
    return style;
}

}  // namespace test_fonts
