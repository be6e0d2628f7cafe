#include "engine/render/TextureCache.h"

#include <array>
#include <cmath>

namespace engine {

int TextureCache::BucketFor(float pixels) {
    // Powers of two and the steps halfway between them (times sqrt 2): a texture is never
    // drawn at less than ~71% of its size, which linear filtering handles well.
    static constexpr std::array<int, 19> kBuckets{
        8, 11, 16, 23, 32, 45, 64, 91, 128, 181, 256, 362, 512, 724, 1024, 1448, 2048, 2896, 4096};
    for (int bucket : kBuckets) {
        if (pixels <= static_cast<float>(bucket)) {
            return bucket;
        }
    }
    return kBuckets.back();
}

TextureHandle TextureCache::Get(const Sprite& sprite, Vec2 pixelSize) {
    const SpriteImage* image = sprite.Image();
    if (!image) {
        return nullptr;
    }
    int width = 0;
    int height = 0;
    if (image->IsVector()) {
        width = BucketFor(std::abs(pixelSize.x));
        height = BucketFor(std::abs(pixelSize.y));
    }
    const std::tuple<std::string_view, int, int> probe{image->Path(), width, height};
    if (auto found = textures_.find(probe); found != textures_.end()) {
        return found->second;
    }
    ++rasterisations_;
    // A failure is kept too, so a broken file is reported once rather than every frame.
    SurfacePtr pixels = image->Rasterise(width, height);
    TextureHandle texture = pixels ? createTexture_(*pixels) : nullptr;
    textures_.emplace(Key{image->Path(), width, height}, texture);
    return texture;
}

}  // namespace engine
