#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr std::array<int, 19> kBuckets{8,   11,  16,  23,  32,   45,   64,   91,   128, 181,
                                       256, 362, 512, 724, 1024, 1448, 2048, 2896, 4096};

}  // namespace

int TextureCache::BucketFor(float pixels) {
    // Powers of two and the steps halfway between them (times sqrt 2): a texture is never
    // drawn at less than ~71% of its size, which linear filtering handles well.
    for (int bucket : kBuckets) {
        if (pixels <= static_cast<float>(bucket)) {
            return bucket;
        }
    }
    return kBuckets.back();
}

void TextureCache::NextFrame(int outputPixels) {
    ++frame_;
    standIns_ = 0;
    largestBucket_ = BucketFor(static_cast<float>(std::max(outputPixels, 1)));
    std::erase_if(drawnSizes_, [&](const auto& drawn) { return drawn.second + 1 < frame_; });
}

void TextureCache::Clear() {
    textures_.clear();
    drawnSizes_.clear();
    bytes_ = 0;
}

TextureHandle TextureCache::Use(Entry& entry) {
    entry.lastUsed = frame_;
    return entry.texture;
}

bool TextureCache::HeldStill(std::string_view path, Vec2 pixelSize) {
    const std::tuple<std::string_view, int, int> probe{
        path, static_cast<int>(std::lround(std::abs(pixelSize.x))),
        static_cast<int>(std::lround(std::abs(pixelSize.y)))};
    auto found = drawnSizes_.find(probe);
    if (found == drawnSizes_.end()) {
        drawnSizes_.emplace(Key{path, std::get<1>(probe), std::get<2>(probe)}, frame_);
        return false;
    }
    const bool held = found->second + 1 == frame_;
    found->second = frame_;
    return held;
}

TextureCache::Entry* TextureCache::Nearest(std::string_view path, int width, int height) {
    Entry* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const std::tuple<std::string_view, int, int> first{path, 0, 0};
    for (auto it = textures_.lower_bound(first);
         it != textures_.end() && std::get<0>(it->first) == path; ++it) {
        if (!it->second.texture) {
            continue;
        }
        const float x = std::log2(static_cast<float>(std::get<1>(it->first)) / width);
        const float y = std::log2(static_cast<float>(std::get<2>(it->first)) / height);
        const float distance = std::max(std::abs(x), std::abs(y));
        if (distance <= 1 && distance < bestDistance) {
            best = &it->second;
            bestDistance = distance;
        }
    }
    return best;
}

TextureHandle TextureCache::Get(const Sprite& sprite, Vec2 pixelSize) {
    const SpriteImage* image = sprite.Image();
    if (!image) {
        return nullptr;
    }
    int width = 0;
    int height = 0;
    if (image->IsVector()) {
        width = std::min(BucketFor(std::abs(pixelSize.x)), largestBucket_);
        height = std::min(BucketFor(std::abs(pixelSize.y)), largestBucket_);
    }
    const std::tuple<std::string_view, int, int> probe{image->Path(), width, height};
    if (auto found = textures_.find(probe); found != textures_.end()) {
        return Use(found->second);
    }
    if (image->IsVector() && !HeldStill(image->Path(), pixelSize)) {
        if (Entry* near = Nearest(image->Path(), width, height)) {
            ++standIns_;
            return Use(*near);
        }
    }
    ++rasterisations_;
    // A failure is kept too, so a broken file is reported once rather than every frame.
    SurfacePtr pixels = image->Rasterise(width, height);
    Entry entry;
    entry.texture = pixels ? createTexture_(*pixels) : nullptr;
    entry.bytes = pixels ? static_cast<std::size_t>(pixels->w) * pixels->h * 4 : 0;
    entry.lastUsed = frame_;
    bytes_ += entry.bytes;
    const TextureHandle texture = entry.texture;
    textures_.emplace(Key{image->Path(), width, height}, std::move(entry));
    if (bytes_ > byteBudget_) {
        Evict();
    }
    return texture;
}

void TextureCache::Evict() {
    while (bytes_ > byteBudget_) {
        auto oldest = textures_.end();
        for (auto it = textures_.begin(); it != textures_.end(); ++it) {
            if (it->second.lastUsed < frame_ &&
                (oldest == textures_.end() || it->second.lastUsed < oldest->second.lastUsed)) {
                oldest = it;
            }
        }
        if (oldest == textures_.end()) {
            return;  // everything left is in this frame's picture
        }
        bytes_ -= oldest->second.bytes;
        textures_.erase(oldest);
    }
}

}  // namespace engine
