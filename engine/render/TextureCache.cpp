#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace engine {
namespace {

// Must stay ascending: BucketFor takes the first that fits and its fallback is the last.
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
    // Larger sizes, and NaN, end here at 4096. Zero gives 8, and 100 gives 128.
    return kBuckets.back();
}

void TextureCache::NextFrame(int outputWidth, int outputHeight) {
    // Comes first so that textures added below carry the new number, which keeps Evict from taking
    // them.
    ++frame_;
    largestBucket_ = BucketFor(static_cast<float>(std::max({outputWidth, outputHeight, 1})));
    // Set before the loop because Add evicts against it. Eight screens of 1080 x 1920 at 4 bytes a
    // pixel make 66,355,200 bytes.
    byteBudget_ = static_cast<std::size_t>(screens_) * std::max(outputWidth, 1) *
                  std::max(outputHeight, 1) * 4;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        if (std::optional<SurfacePtr> pixels = TakeResult(it->second)) {
            Add(it->first, std::move(*pixels));
        }
        it = pending_.erase(it);
    }
    standIns_ = 0;
    // Sizes noted in the frame just ended stay, since HeldStill compares with them; older ones can
    // no longer count as held.
    std::erase_if(drawnSizes_, [&](const auto& drawn) { return drawn.second + 1 < frame_; });
    if (bytes_ > byteBudget_) {
        Evict();  // the output shrank
    }
}

// The frame number runs on, so stamps made afterwards still grow.
void TextureCache::Clear() {
    for (auto& [key, pixels] : pending_) {
        pixels.wait();  // the job holds nothing of the cache, but its pixels are not wanted
    }
    pending_.clear();
    textures_.clear();
    drawnSizes_.clear();
    bytes_ = 0;
}

TextureHandle TextureCache::Use(Entry& entry) {
    entry.lastUsed = frame_;
    return entry.texture;
}

// Get calls this only when it found no texture or job for the size, so sizes served by those are
// not noted here.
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
    // Keys sort by path first, so one file's sizes lie side by side and the walk ends at the next
    // path.
    for (auto it = textures_.lower_bound(first);
         it != textures_.end() && std::get<0>(it->first) == path; ++it) {
        if (!it->second.texture) {
            continue;
        }
        const float x = std::log2(static_cast<float>(std::get<1>(it->first)) / width);
        const float y = std::log2(static_cast<float>(std::get<2>(it->first)) / height);
        const float distance = std::max(std::abs(x), std::abs(y));
        // Distance is in doublings, on the worse side. For 256 x 256, a 128 x 128 texture is at 1
        // and passes, 91 x 91 is at about 1.49 and does not. On a tie the smaller key wins.
        if (distance <= 1 && distance < bestDistance) {
            best = &it->second;
            bestDistance = distance;
        }
    }
    return best;
}

// Each side gets its own bucket, by magnitude: 300 x -90 gives 362 x 91. On an output of 1080 x
// 1920 no side exceeds 2048.
std::pair<int, int> TextureCache::SizeFor(const SpriteImage& image, Vec2 pixelSize) const {
    if (!image.IsVector()) {
        return {0, 0};
    }
    return {std::min(BucketFor(std::abs(pixelSize.x)), largestBucket_),
            std::min(BucketFor(std::abs(pixelSize.y)), largestBucket_)};
}

void TextureCache::Prefetch(const Sprite& sprite, Vec2 pixelSize) {
    const std::shared_ptr<const SpriteImage>& image = sprite.SharedImage();
    if (!background_ || !image || !image->IsVector()) {
        return;
    }
    const auto [width, height] = SizeFor(*image, pixelSize);
    const std::tuple<std::string_view, int, int> probe{image->Path(), width, height};
    if (textures_.contains(probe) || pending_.contains(probe)) {
        return;
    }
    // What Get will do: a size not drawn in the frame before is drawn from a
    // near texture, when there is one, and not rasterised.
    const std::tuple<std::string_view, int, int> drawn{
        image->Path(), static_cast<int>(std::lround(std::abs(pixelSize.x))),
        static_cast<int>(std::lround(std::abs(pixelSize.y)))};
    const auto last = drawnSizes_.find(drawn);
    // Compares with frame_ itself, not the frame before, because the draw prepared for comes after
    // the next NextFrame.
    const bool heldStill = last != drawnSizes_.end() && last->second == frame_;
    if (!heldStill && Nearest(image->Path(), width, height) != nullptr) {
        return;
    }
    // The job copies the shared pointer, so the image outlives its sprite if need be, and takes
    // nothing from the cache.
    pending_.emplace(Key{image->Path(), width, height},
                     RunElsewhere<SurfacePtr>(background_, [image, w = width, h = height] {
                         return image->Rasterise(w, h);
                     }));
}

TextureHandle TextureCache::Get(const Sprite& sprite, Vec2 pixelSize) {
    const SpriteImage* image = sprite.Image();
    if (!image) {
        return nullptr;
    }
    const auto [width, height] = SizeFor(*image, pixelSize);
    const std::tuple<std::string_view, int, int> probe{image->Path(), width, height};
    if (auto found = textures_.find(probe); found != textures_.end()) {
        return Use(found->second);
    }
    if (auto running = pending_.find(probe); running != pending_.end()) {
        // Drawn now: what the frame shows must not depend on how fast a worker was.
        std::optional<SurfacePtr> pixels = TakeResult(running->second);
        // Erased whatever the result, so that without pixels the draw goes on below as if there
        // had been no job.
        pending_.erase(running);
        if (pixels) {
            return Add(Key{image->Path(), width, height}, std::move(*pixels));
        }
    }
    // With no near texture, even a size seen for the first time is rasterised at once.
    if (image->IsVector() && !HeldStill(image->Path(), pixelSize)) {
        if (Entry* near = Nearest(image->Path(), width, height)) {
            ++standIns_;
            return Use(*near);
        }
    }
    // A failure is kept too, so a broken file is reported once rather than every frame.
    return Add(Key{image->Path(), width, height}, image->Rasterise(width, height));
}

// Callers have made sure the key is absent: emplace would drop a duplicate while its bytes stayed
// counted.
TextureHandle TextureCache::Add(const Key& key, SurfacePtr pixels) {
    ++rasterisations_;
    Entry entry;
    entry.texture = pixels ? createTexture_(*pixels) : nullptr;
    // Measured from the surface, as a PNG's key says 0 x 0. A failure counts no bytes.
    entry.bytes = pixels ? static_cast<std::size_t>(pixels->w) * pixels->h * 4 : 0;
    entry.lastUsed = frame_;
    bytes_ += entry.bytes;
    const TextureHandle texture = entry.texture;
    textures_.emplace(key, std::move(entry));
    if (bytes_ > byteBudget_) {
        Evict();
    }
    return texture;
}

void TextureCache::Evict() {
    while (bytes_ > byteBudget_) {
        auto oldest = textures_.end();
        for (auto it = textures_.begin(); it != textures_.end(); ++it) {
            // Textures of the current frame are passed over, so bytes_ may stay above the budget
            // until a later frame.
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
