#pragma once

#include <string_view>

#include "engine/render/HeadlessRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Runtime;

// The interface's text settings and measurements: the face a Text without a
// face of its own uses, and the preferred size of a text, without drawing.
class UiTextService {
public:
    static UiTextService& Install(Runtime& runtime, FontFace defaultFont);
    explicit UiTextService(FontFace defaultFont)
        : defaultFont_(std::move(defaultFont)), measurer_(renderer_) {}
    UiTextService(const UiTextService&) = delete;
    UiTextService& operator=(const UiTextService&) = delete;

    const FontFace& DefaultFont() const { return defaultFont_; }
    void SetDefaultFont(FontFace font) { defaultFont_ = std::move(font); }
    // `style.font` empty: the default face.
    Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0);

private:
    FontFace defaultFont_;
    HeadlessRenderer renderer_;  // lays out only
    TextRenderer measurer_;
};

}  // namespace engine
