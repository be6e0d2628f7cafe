/*
 * Draws the sprite as a tinted quad over the object's rectangle, and can size that rectangle from
 * the sprite: 200 by 100 pixels at 100 per unit gives 2 by 1.
 */
#include "engine/scene_view/SpriteRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

void SpriteRenderer::SetNativeSize(float pixelsPerUnit) {
    if (sprite_.IsValid() && pixelsPerUnit > 0)
        GetTransform().SetSize(sprite_.NativeSize() / pixelsPerUnit);
}

void SpriteRenderer::Draw(Renderer& renderer, const ViewMapping& view) {
    if (!sprite_.IsValid() || color_.a <= 0)
        return;
    Quad quad = QuadOf(GetTransform(), view);
    // Negating the scale mirrors the picture.
    if (flipX_)
        quad.scale.x = -quad.scale.x;
    if (flipY_)
        quad.scale.y = -quad.scale.y;
    renderer.DrawSprite(sprite_, quad, color_);
}

}  // namespace engine
