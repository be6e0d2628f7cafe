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

}  // namespace engine
