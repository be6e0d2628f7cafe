/*
 * Shares one text-measuring service through the runtime and lends the default face to styles that
 * name no font file.
 */
#include "engine/ui/UiTextService.h"

#include <memory>

#include "engine/runtime/Runtime.h"

namespace engine {

UiTextService& UiTextService::Install(Runtime& runtime, FontFace defaultFont) {
    return runtime.Services().Add(std::make_shared<UiTextService>(std::move(defaultFont)));
}

Vec2 UiTextService::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    if (!style.font.file.empty())
        return measurer_.Measure(text, style, maxWidth);
    // Works on a copy, as the caller's style is const; only the font is replaced.
    TextStyle resolved = style;
    resolved.font = defaultFont_;
    return measurer_.Measure(text, resolved, maxWidth);
}

}  // namespace engine
