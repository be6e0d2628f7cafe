#pragma once

#include <SDL.h>

#include "engine/render/SdlHandles.h"

namespace engine {

// Owns the native objects behind one SDL renderer and frees them in the order
// SDL needs: renderer, then its window or target surface, then the video
// subsystem. Textures hold a weak reference to it, because destroying the
// renderer frees every texture made on it.
class RenderDevice {
public:
    // `window` and `target` may be null; `ownsVideo` balances an SDL_InitSubSystem.
    RenderDevice(SDL_Renderer* renderer, SDL_Window* window, SurfacePtr target, bool ownsVideo)
        : renderer_(renderer), window_(window), target_(std::move(target)), ownsVideo_(ownsVideo) {}
    ~RenderDevice() {
        SDL_DestroyRenderer(renderer_);
        if (window_) {
            SDL_DestroyWindow(window_);
        }
        target_.reset();
        if (ownsVideo_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* Native() const { return renderer_; }
    SDL_Window* Window() const { return window_; }
    SDL_Surface* Target() const { return target_.get(); }

private:
    SDL_Renderer* renderer_;
    SDL_Window* window_;
    SurfacePtr target_;
    bool ownsVideo_;
};

}  // namespace engine
