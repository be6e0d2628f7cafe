#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A transparent 32-bit surface in the engine's one pixel format (ARGB8888,
// straight alpha). Null with a log line when SDL cannot allocate it.
SurfacePtr MakeSurface(int width, int height);

// Every pixel has full alpha. False for any format but the engine's own.
bool IsOpaque(SDL_Surface& surface);

}  // namespace engine
