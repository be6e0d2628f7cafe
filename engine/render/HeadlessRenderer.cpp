/*
 * Builds a texture from the surface's width and height, ignoring its pixels.
 */
#include "engine/render/HeadlessRenderer.h"

#include <SDL.h>

namespace engine {

TextureHandle HeadlessRenderer::CreateTexture(SDL_Surface& pixels) {
    return std::make_shared<const Texture>(pixels.w, pixels.h);
}

}  // namespace engine
