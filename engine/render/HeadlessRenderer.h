#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws nothing and only counts the calls (Stats()): for tests and for the
// runtime without a window. Its textures have a size and no pixels.
class HeadlessRenderer final : public Renderer {
public:
    explicit HeadlessRenderer(Vec2 referenceSize = kReferenceResolution)
        : Renderer(Viewport(referenceSize, static_cast<int>(referenceSize.x),
                            static_cast<int>(referenceSize.y))) {}

    TextureHandle CreateTexture(SDL_Surface& pixels) override;
    bool ProducesPixels() const override { return false; }

private:
    void OnBeginFrame(Color) override {}
    void OnEndFrame() override {}
    void OnDrawSprite(const Sprite&, const Quad&, Color) override {}
    void OnDrawTexture(const TextureHandle&, const Quad&, Color) override {}
    void OnFillRect(const Quad&, Color, float) override {}
    void OnDrawRadialFill(const Sprite&, const Quad&, Color, float) override {}
    void OnDrawPolyline(std::span<const Vec2>, float, Color) override {}
    void OnDrawCircle(Vec2, float, Color) override {}
    void OnClip(const Rect&) override {}
};

}  // namespace engine
