#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/SdlHandles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// The textures one renderer made from sprites. An SVG is rasterised at the
// size bucket at or above the size it is drawn at, one texture per (file,
// bucket), so a sprite drawn at a steady size is rasterised once and a sprite
// in a scale tween only a few times. A PNG has one texture at its own size.
class TextureCache {
public:
    using Factory = std::function<TextureHandle(SDL_Surface&)>;

    explicit TextureCache(Factory createTexture) : createTexture_(std::move(createTexture)) {}

    // The texture for drawing `sprite` over `pixelSize` output pixels; null
    // when the sprite is empty or cannot be rasterised (logged).
    TextureHandle Get(const Sprite& sprite, Vec2 pixelSize);

    // The smallest bucket (steps of a factor of about 1.41, 8 to 4096) at or above `pixels`.
    static int BucketFor(float pixels);

    std::size_t Size() const { return textures_.size(); }
    // How many times an image was rasterised: tells a test the cache was reused.
    int Rasterisations() const { return rasterisations_; }
    void Clear() { textures_.clear(); }

private:
    using Key = std::tuple<std::string, int, int>;

    Factory createTexture_;
    // Looked up by a view of the path, so that a hit copies no string. Both sides
    // compare as views: a tuple of a string and one of a view compare directly only
    // under GCC's library rules, not clang's.
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return View(a) < View(b);
        }
        template <class K>
        static std::tuple<std::string_view, int, int> View(const K& key) {
            return {std::get<0>(key), std::get<1>(key), std::get<2>(key)};
        }
    };
    std::map<Key, TextureHandle, KeyLess> textures_;
    int rasterisations_ = 0;
};

}  // namespace engine
