/*
 * Supplies areas of one colour in two ways: as a reused texture to blit, and by blending straight
 * into a surface's memory. The texture is enlarged first when too small, then refilled unless the
 * remembered colour and extent already cover the request. That memory must match the texture's
 * real contents, so it changes only when they do. The blend keeps no state.
 */
#include "engine/render/SolidFill.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

SDL_Texture* SolidFill::Pixels(SDL_Point extent, Uint32 argb) {
    if (extent.x <= 0 || extent.y <= 0) {
        return nullptr;
    }
    if (!texture_ || texture_->Width() < extent.x || texture_->Height() < extent.y) {
        const std::shared_ptr<RenderDevice> device = device_.lock();
        if (!device) {
            return nullptr;
        }
        // Neither side shrinks: a 100 x 20 texture asked for 30 x 50 becomes 100 x 50, so
        // alternating shapes do not remake it each time.
        const int width = std::max(extent.x, texture_ ? texture_->Width() : 0);
        const int height = std::max(extent.y, texture_ ? texture_->Height() : 0);
        texture_.reset();
        // The new texture holds no colour yet; without this reset, a request in the old colour
        // would pass for filled.
        filled_ = {0, 0};
        SDL_Texture* native = SDL_CreateTexture(device->Native(), SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!native) {
            Log::Error(std::string("Cannot make a texture to fill with: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
        texture_ = std::make_shared<const Texture>(width, height, native, device);
    }
    SDL_Texture* native = texture_->Native();
    if (!native || (argb == colour_ && extent.x <= filled_.x && extent.y <= filled_.y)) {
        return native;
    }
    // In the same colour the filled part grows to cover both extents: 100 x 20 and then 30 x 50
    // fills 100 x 50. A new colour fills only what is asked, and filled_ shrinks to that.
    const bool grow = argb == colour_;
    const SDL_Rect area{0, 0, grow ? std::max(extent.x, filled_.x) : extent.x,
                        grow ? std::max(extent.y, filled_.y) : extent.y};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(native, &area, &pixels, &pitch) != 0) {
        Log::Error(std::string("Cannot fill a texture: ") + SDL_GetError());
        return nullptr;
    }
    for (int y = 0; y < area.h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        std::fill(row, row + area.w, argb);
    }
    SDL_UnlockTexture(native);
    colour_ = argb;
    filled_ = {area.w, area.h};
    return native;
}

void BlendSolid(SDL_Surface& target, const SDL_Rect& rect, Uint32 argb) {
    const Uint32 alpha = argb >> 24;
    // Going on with alpha 0 would still darken the target, as 200 * 255 >> 8 is 199.
    if (alpha == 0 || rect.w <= 0 || rect.h <= 0) {
        return;
    }
    const Uint32 keep = 255 - alpha;
    // The source's share of each channel (alpha's own lane is multiplied by
    // 255). A share plus what is kept never passes 255, so no channel carries
    // into the next, and two channels can be multiplied in one word.
    Uint32 added = 0;
    for (int c = 0; c < 4; ++c) {
        const Uint32 channel = (argb >> (8 * c)) & 0xff;
        // With alpha 128, a channel of 200 adds 200 * 128 >> 8 = 100; over an old 100, which keeps
        // 100 * 127 >> 8 = 49, the result is 149.
        added |= ((channel * (c == 3 ? 255 : alpha)) >> 8) << (8 * c);
    }
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        Uint32* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + y * target.pitch) +
            rect.x;
        for (int x = 0; x < rect.w; ++x) {
            const Uint32 old = row[x];
            const Uint32 redBlue = (((old & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu;
            // Shifted down before the product, alpha and green come out with their high bytes back
            // in their own lanes, so the mask alone does the division by 256.
            const Uint32 alphaGreen = (((old >> 8) & 0x00ff00ffu) * keep) & 0xff00ff00u;
            row[x] = added + (redBlue | alphaGreen);
        }
    }
}

}  // namespace engine
