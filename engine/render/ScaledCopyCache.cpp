/*
 * Makes and keeps textures already stretched, and optionally turned, to the pixel size a draw
 * needs. Get and GetTurned both build a key and go through Find, which hands out a kept copy,
 * notes a new key for the next frame, or calls MakeCopy. MakeCopy renders the source into a target
 * texture, sized by TurnedBounds when there is a turn. NextFrame has to run once a frame, because
 * its counter tells two frames running from two draws in one and ages entries out.
 */
#include "engine/render/ScaledCopyCache.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// (x, y) turned about the centre, as SDL turns the corners of a quad.
void TurnPoint(double x, double y, double sine, double cosine, SDL_FPoint centre, double& outX,
               double& outY) {
    x -= centre.x;
    y -= centre.y;
    outX = cosine * x - sine * y;
    outY = sine * x + cosine * y;
    outX += centre.x;
    outY += centre.y;
}

}  // namespace

SDL_Rect TurnedBounds(int width, int height, const Turn& turn) {
    // The same arithmetic, in the same order, as SDL 2's own sizing of a
    // turned surface: the corners' pixel centres turned, then rounded outwards.
    const double radians = turn.angle * (M_PI / 180.0);
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    double x[4];
    double y[4];
    // Pixel centres lie half a pixel in from the edges, so a width of 10 turns the points 0.5 and
    // 9.5; at angle 0 floor and ceil bring these back to 0 and 10.
    TurnPoint(0.5, 0.5, sine, cosine, turn.centre, x[0], y[0]);
    TurnPoint(width - 0.5, 0.5, sine, cosine, turn.centre, x[1], y[1]);
    TurnPoint(0.5, height - 0.5, sine, cosine, turn.centre, x[2], y[2]);
    TurnPoint(width - 0.5, height - 0.5, sine, cosine, turn.centre, x[3], y[3]);
    const int minX =
        static_cast<int>(std::floor(std::min(std::min(x[0], x[1]), std::min(x[2], x[3]))));
    const int maxX =
        static_cast<int>(std::ceil(std::max(std::max(x[0], x[1]), std::max(x[2], x[3]))));
    const int minY =
        static_cast<int>(std::floor(std::min(std::min(y[0], y[1]), std::min(y[2], y[3]))));
    const int maxY =
        static_cast<int>(std::ceil(std::max(std::max(y[0], y[1]), std::max(y[2], y[3]))));
    SDL_Rect bounds{minX, minY, maxX - minX, maxY - minY};
    // A 3x2 rectangle turned 90 degrees about (1.5, 1) has corner centres from 1 to 2 across and 0
    // to 2 down, which would round to a 1x2 box; the swap gives 2x3. Adding 4 before the last
    // remainder handles negative angles: -90 gives quarter -1, then 3, which is odd.
    const int quarter = static_cast<int>(turn.angle / 90);
    if (quarter == turn.angle / 90) {
        // Whole quarter turns keep the size exactly (swapped for odd ones).
        const bool odd = ((quarter % 4) + 4) % 4 % 2 == 1;
        bounds.w = odd ? height : width;
        bounds.h = odd ? width : height;
    }
    return bounds;
}

const Texture* ScaledCopyCache::Get(const Texture& source, int width, int height, bool now) {
    return Find({source.Id(), width, height, 0.0, 0.0f, 0.0f, 0}, source, nullptr, now);
}

const Texture* ScaledCopyCache::GetTurned(const Texture& source, int width, int height,
                                          const Turn& turn, bool now) {
    return Find({source.Id(), width, height, turn.angle, turn.centre.x, turn.centre.y,
                 static_cast<int>(turn.flip)},
                source, &turn, now);
}

const Texture* ScaledCopyCache::Find(const Key& key, const Texture& source, const Turn* turn,
                                     bool now) {
    if (auto found = copies_.find(key); found != copies_.end()) {
        found->second.lastUsed = frame_;
        return found->second.texture.get();
    }
    auto [seen, added] = seen_.try_emplace(key, frame_);
    // A first draw, or a second one within the same frame, only notes the frame number. A key
    // noted in frame 7 gets its copy when asked for in frame 8.
    if (!now && (added || seen->second + 1 != frame_)) {
        seen->second = frame_;
        return nullptr;
    }
    seen_.erase(seen);
    Copy& copy = copies_[key];
    // A null result is stored too, so a copy that failed is not tried again while its key stays in
    // use.
    copy.texture = MakeCopy(source, std::get<1>(key), std::get<2>(key), turn);
    copy.lastUsed = frame_;
    return copy.texture.get();
}

void ScaledCopyCache::NextFrame() {
    ++frame_;
    // An entry used in frame 7 survives the step to 8 and goes at the step to 9 unless frame 8
    // used it, so a pointer from Get must not be held across frames.
    std::erase_if(copies_, [&](const auto& entry) { return entry.second.lastUsed + 1 < frame_; });
    std::erase_if(seen_, [&](const auto& entry) { return entry.second + 1 < frame_; });
}

TextureHandle ScaledCopyCache::MakeCopy(const Texture& source, int width, int height,
                                        const Turn* turn) const {
    const std::shared_ptr<RenderDevice> device = device_.lock();
    SDL_Texture* from = source.Native();
    if (!device || !from) {
        return nullptr;
    }
    const SDL_Rect bounds =
        turn ? TurnedBounds(width, height, *turn) : SDL_Rect{0, 0, width, height};
    if (bounds.w <= 0 || bounds.h <= 0) {
        return nullptr;
    }
    SDL_Renderer* renderer = device->Native();
    SDL_Texture* native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, bounds.w, bounds.h);
    if (!native) {
        Log::Error("Cannot keep a " + std::to_string(bounds.w) + "x" + std::to_string(bounds.h) +
                   " copy of a texture: " + SDL_GetError());
        return nullptr;
    }
    // A turned copy has transparent corners, which SDL blends as no change.
    auto copy = std::make_shared<const Texture>(bounds.w, bounds.h, native, device,
                                                source.Opaque() && !turn);
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(from, &scaleMode);
    SDL_SetTextureScaleMode(native, scaleMode);  // SDL turns a copy as smoothly as its source
    // A plain stretch and turn, as SDL makes before it blends: without blending
    // SDL writes the turned pixels themselves, alpha included.
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    // The modulation left by the source's last draw must not be baked in, as the copy gets its own
    // tint when drawn.
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    bool drawn = SDL_SetRenderTarget(renderer, native) == 0;
    if (drawn && turn) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        // Shifts the image so the upper-left of its bounds lands on pixel (0, 0): bounds starting
        // at -3 put the rectangle at 3.
        const SDL_FRect at{static_cast<float>(-bounds.x), static_cast<float>(-bounds.y),
                           static_cast<float>(width), static_cast<float>(height)};
        drawn = SDL_RenderCopyExF(renderer, from, nullptr, &at, turn->angle, &turn->centre,
                                  turn->flip) == 0;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    } else if (drawn) {
        drawn = SDL_RenderCopy(renderer, from, nullptr, nullptr) == 0;
    }
    // The former target comes back even after a failed draw, or later drawing would land in the
    // copy.
    SDL_SetRenderTarget(renderer, target);
    if (!drawn) {
        Log::Error(std::string("Cannot stretch a copy of a texture: ") + SDL_GetError());
        return nullptr;
    }
    return copy;
}

}  // namespace engine
