/*
 * Creates zeroed 32-bit surfaces and scans a surface's pixels for full alpha.
 */
#include "engine/render/SdlHandles.h"

#include <string>

#include "engine/platform/Log.h"

namespace engine {

SurfacePtr MakeSurface(int width, int height) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        Log::Error("Cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                   " surface: " + SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(surface.get(), nullptr, 0);
    return surface;
}

bool IsOpaque(SDL_Surface& surface) {
    // False is the cautious answer when the lock fails: a texture not known to be opaque gets
    // blended.
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_LockSurface(&surface) != 0) {
        return false;
    }
    bool opaque = true;
    for (int y = 0; y < surface.h && opaque; ++y) {
        // Rows are pitch bytes apart, which may be more than w * 4, so each row's start is
        // computed in bytes before the cast.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w && opaque; ++x) {
            opaque = (row[x] >> 24) == 0xff;
        }
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

}  // namespace engine
