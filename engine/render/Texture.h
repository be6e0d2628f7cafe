#pragma once

#include <cstdint>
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
    // `opaque`: every pixel has full alpha, so drawing it untinted needs no blending.
    Texture(int width, int height, SDL_Texture* native, std::weak_ptr<RenderDevice> device,
            bool opaque = false)
        : width_(width),
          height_(height),
          native_(native),
          device_(std::move(device)),
          opaque_(opaque) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Texture* Native() const { return device_.expired() ? nullptr : native_; }
    bool Opaque() const { return opaque_; }
    // Never reused, unlike the address: keys caches made from this texture.
    std::uint64_t Id() const { return id_; }

private:
    static std::uint64_t NextId();

    int width_;
    int height_;
    SDL_Texture* native_ = nullptr;
    std::weak_ptr<RenderDevice> device_;
    bool opaque_ = false;
    std::uint64_t id_ = NextId();
};

using TextureHandle = std::shared_ptr<const Texture>;

}  // namespace engine
