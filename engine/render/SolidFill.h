#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace engine {

// A streaming texture of one colour, for SDL's software renderer: blitting it
// blends exactly as a triangle of that colour does (SDL fills a surface and
// blits it), while SDL_RenderFillRect rounds its blend another way. Refilled
// only when the colour changes or more pixels are wanted.
class SolidFill {
public:
    explicit SolidFill(std::weak_ptr<RenderDevice> device) : device_(std::move(device)) {}

    // A texture whose top-left `extent` pixels hold `argb` (ARGB8888); null,
    // logged, when SDL cannot make or fill it.
    SDL_Texture* Pixels(SDL_Point extent, Uint32 argb);

private:
    std::weak_ptr<RenderDevice> device_;
    TextureHandle texture_;
    Uint32 colour_ = 0;
    SDL_Point filled_{0, 0};  // how much of the texture holds colour_
};

// Blends `argb` (straight alpha) over the rectangle of an ARGB8888 surface
// exactly as SDL's x86 blitter blends a texture of that colour (each channel
// on its own: colour times alpha, plus the old value times 255 - alpha, each
// product shifted down by 8), several times faster than the blit. The
// rectangle must lie within the surface.
void BlendSolid(SDL_Surface& target, const SDL_Rect& rect, Uint32 argb);

}  // namespace engine
