#include "engine/ui/Text.h"

#include "engine/runtime/Runtime.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiTextService.h"

namespace engine {

Text::Text() {
    SetColor(Color::White());
}

TextStyle Text::ResolvedStyle(const FontFace& defaultFont) const {
    TextStyle style = style_;
    if (style.font.file.empty())
        style.font = defaultFont;
    style.color = GetColor();
    return style;
}

Vec2 Text::PreferredSize(float maxWidth) const {
    auto* service = GetRuntime().Services().TryGet<UiTextService>();
    if (service == nullptr || text_.empty())
        return {};
    return service->Measure(text_, ResolvedStyle(service->DefaultFont()), maxWidth);
}

void Text::Draw(const UiDrawContext& context) {
    if (text_.empty())
        return;
    TextStyle style = ResolvedStyle(context.defaultFont);
    style.color = DrawColor(context.alpha);
    if (style.color.a <= 0 || style.font.file.empty())
        return;
    Quad box = QuadOf(GetTransform(), context.view);
    // Through a world camera, lay the text out at the size it shows at, so it
    // stays sharp; a transform's own scale (a tween) only stretches the block.
    if (const float k = context.view.scale; k != 1 && k > 0) {
        style.size *= k;
        style.outlineWidth *= k;
        box.size = box.size * k;
        box.scale = box.scale / k;
    }
    context.text.Draw(text_, style, box, vertical_, wrap_);
}

}  // namespace engine
