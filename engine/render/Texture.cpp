/*
 * Destroys the native SDL texture only while its device still lives, and numbers textures from 1
 * across threads.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <atomic>

namespace engine {

Texture::~Texture() {
    if (native_ && !device_.expired()) {
        SDL_DestroyTexture(native_);
    }
}

std::uint64_t Texture::NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
