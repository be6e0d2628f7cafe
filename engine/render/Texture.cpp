#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {

Texture::~Texture() {
    if (native_ && !device_.expired()) {
        SDL_DestroyTexture(native_);
    }
}

}  // namespace engine
