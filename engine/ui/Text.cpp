#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiTextService.h"

namespace engine {
namespace {
// Past this a glyph texture only costs memory: nothing on a phone is that tall.
constexpr float kLargestFontPixels = 512;
}  // namespace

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

float Text::LayoutScale(float wanted) {
    // While the scales above change (a popup bouncing open or closing), a new
    // size every frame would lay the block out and rasterise it every frame:
    // it is drawn from the size it has while that is larger or no more than
    // twice smaller, and at its own size once that holds for a second frame.
    const bool held = wanted == wantedBefore_;
    wantedBefore_ = wanted;
    if (!held && laidOutAt_ > 0 && wanted <= 2 * laidOutAt_)
        return laidOutAt_;
    laidOutAt_ = wanted;
    return wanted;
}

void Text::Draw(const UiDrawContext& context) {
    if (text_.empty())
        return;
    TextStyle style = ResolvedStyle(context.defaultFont);
    style.color = DrawColor(context.alpha);
    if (style.color.a <= 0 || style.font.file.empty())
        return;
    Quad box = QuadOf(GetTransform(), context.view);
    // Lay the text out at the size it shows at (through a world camera and the
    // scales above it, such as a world canvas's), so it stays sharp and its
    // texture small; the text's own scale (a tween) only stretches the block.
    const Transform* parent = GetTransform().Parent();
    const Vec2 inherited = parent != nullptr ? parent->LossyScale() : Vec2{1, 1};
    float k = context.view.scale * std::max(std::abs(inherited.x), std::abs(inherited.y));
    if (k <= 0)
        return;  // flattened by a scale above (a closed popup): nothing to see
    if (style.size * k > kLargestFontPixels)
        k = kLargestFontPixels / style.size;
    k = LayoutScale(k);
    if (k != 1 && k > 0) {
        style.size *= k;
        style.outlineWidth *= k;
        box.size = box.size * k;
        box.scale = box.scale / k;
    }
    if (shrinkToFit_ && !wrap_) {
        const float width = context.text.Measure(text_, style).x;
        if (width > std::abs(box.size.x) && width > 0) {
            const float fit = std::abs(box.size.x) / width;
            style.size *= fit;
            style.outlineWidth *= fit;
        }
    }
    context.text.Draw(context.renderer, text_, style, box, vertical_, wrap_);
}

}  // namespace engine
