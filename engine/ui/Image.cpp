/*
 * Draws the rectangle as a radial fill, a sprite or a plain rectangle, after fitting the quad to
 * the sprite's proportions when asked.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // NaN is caught first because std::clamp would pass it through.
    fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (sprite_.IsValid())
        GetTransform().SetSize(sprite_.NativeSize());
}

void Image::Draw(const UiDrawContext& context) {
    const Color color = DrawColor(context.alpha);
    if (color.a <= 0)
        return;
    Quad quad = QuadOf(GetTransform(), context.view);
    if (preserveAspect_ && sprite_.IsValid()) {
        const Vec2 native = sprite_.NativeSize();
        if (native.x > 0 && native.y > 0 && quad.size.x > 0 && quad.size.y > 0) {
            // The smaller ratio fits both sides: a 50x50 sprite in 200x100 gives min(4, 2) = 2, so
            // 100x100.
            const float fit = std::min(quad.size.x / native.x, quad.size.y / native.y);
            // The centre is read before pivot and size change, since it depends on them.
            quad.position = quad.PointAt({0.5f, 0.5f});
            quad.pivot = {0.5f, 0.5f};
            quad.size = native * fit;
        }
    }
    if (type_ == Type::Filled) {
        context.renderer.DrawRadialFill(sprite_, quad, color, fillAmount_);
    } else if (sprite_.IsValid()) {
        context.renderer.DrawSprite(sprite_, quad, color);
    } else {
        context.renderer.FillRect(quad, color, cornerRadius_);
    }
}

}  // namespace engine
