#pragma once

#include <memory>

struct SDL_Texture;

namespace engine {

class RenderDevice;

// Pixels uploaded to one renderer. Shared through TextureHandle; the native
// texture is freed with the last handle, or already by SDL when its renderer
// went first (Native() then reads null and draws are skipped).
class Texture {
public:
    // A texture without pixels, for renderers that draw nothing.
    Texture(int width, int height) : width_(width), height_(height) {}
    Texture(int width, int height, SDL_Texture* native, std::weak_ptr<RenderDevice> device)
        : width_(width), height_(height), native_(native), device_(std::move(device)) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Texture* Native() const { return device_.expired() ? nullptr : native_; }

private:
    int width_;
    int height_;
    SDL_Texture* native_ = nullptr;
    std::weak_ptr<RenderDevice> device_;
};

using TextureHandle = std::shared_ptr<const Texture>;

}  // namespace engine
