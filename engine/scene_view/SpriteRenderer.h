#pragma once

#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/scene_view/Drawable.h"

namespace engine {

// A sprite in the world over its object's rectangle (the transform's size
// and pivot, in world units), tinted, optionally mirrored.
class SpriteRenderer : public Component, public Drawable {
public:
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    bool FlipY() const { return flipY_; }
    void SetFlip(bool x, bool y) {
        flipX_ = x;
        flipY_ = y;
    }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The rectangle takes the sprite's own size at `pixelsPerUnit`.
    void SetNativeSize(float pixelsPerUnit = 100);

    int SortingOrder() const override { return sortingOrder_; }
    void Draw(Renderer& renderer, const ViewMapping& view) override;

private:
    Sprite sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingOrder_ = 0;
};

}  // namespace engine
