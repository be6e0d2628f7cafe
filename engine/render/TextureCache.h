#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/platform/BackgroundWork.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// The textures one renderer made from sprites. An SVG is rasterised at the
// size bucket at or above the size it is drawn at (never above the output's
// larger side: the renderer stretches beyond that), one texture per (file,
// bucket); a PNG has one texture at its own size.
//
// A size is rasterised once it is drawn in two frames running. A size seen for
// the first time (a sprite in a scale tween shows a new one every frame) is
// drawn from the file's nearest texture within a factor of two, when there is
// one, so a tween costs a rasterisation only every doubling of its size.
//
// The cache holds the pixels of at most `screens` whole outputs: past it, the
// textures used least recently go, but never one drawn in the current frame.
// The budget follows the output: a screen of textures at 1080 x 1920 is four
// times one at 540 x 960.
//
// Given a way to run work on other threads, an SVG can be rasterised there
// ahead of its first draw (Prefetch); the texture is made on the drawing
// thread, at the draw that needs it (which waits for the pixels if they are
// not ready yet) or at the start of a frame once they are.
class TextureCache {
public:
    using Factory = std::function<TextureHandle(SDL_Surface&)>;

    // The game's busiest frame draws about four and a half screens of
    // textures: room for that and part of the scene it leads to. More only
    // keeps scenes left behind, in memory a phone does not have.
    static constexpr int kDefaultScreens = 8;

    explicit TextureCache(Factory createTexture, int screens = kDefaultScreens)
        : createTexture_(std::move(createTexture)), screens_(screens) {}

    // The texture for drawing `sprite` over `pixelSize` output pixels; null
    // when the sprite is empty or cannot be rasterised (logged).
    TextureHandle Get(const Sprite& sprite, Vec2 pixelSize);
    // Where Prefetch rasterises; without it, Prefetch does nothing.
    void SetBackgroundWork(BackgroundWork run) { background_ = std::move(run); }
    // Starts rasterising in the background what Get would rasterise for
    // drawing `sprite` over `pixelSize` pixels in the next frame drawn.
    void Prefetch(const Sprite& sprite, Vec2 pixelSize);
    // Starts a frame on an output of that many pixels: textures are made of
    // the pixels rasterised meanwhile.
    void NextFrame(int outputWidth, int outputHeight);

    // The smallest bucket (steps of a factor of about 1.41, 8 to 4096) at or above `pixels`.
    static int BucketFor(float pixels);

    std::size_t Size() const { return textures_.size(); }
    std::size_t Bytes() const { return bytes_; }
    std::size_t ByteBudget() const { return byteBudget_; }
    // Sprites drawn this frame from another size's texture (see above).
    int StandInsThisFrame() const { return standIns_; }
    // How many times an image was rasterised: tells a test the cache was reused.
    int Rasterisations() const { return rasterisations_; }
    void Clear();

private:
    using Key = std::tuple<std::string, int, int>;  // path, width, height (0 x 0: a bitmap)
    struct Entry {
        TextureHandle texture;  // null when the file could not be rasterised
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };

    TextureHandle Use(Entry& entry);
    TextureHandle Add(const Key& key, SurfacePtr pixels);
    // The size the file is rasterised at for drawing over `pixelSize` pixels (0 x 0: a bitmap).
    std::pair<int, int> SizeFor(const SpriteImage& image, Vec2 pixelSize) const;
    // The file's texture nearest to width x height, within a factor of two on each side.
    Entry* Nearest(std::string_view path, int width, int height);
    // Whether the file was drawn at this exact pixel size in the frame before; notes this frame.
    bool HeldStill(std::string_view path, Vec2 pixelSize);
    void Evict();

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
    int screens_;
    std::size_t byteBudget_ = 0;
    BackgroundWork background_;
    std::map<Key, Entry, KeyLess> textures_;
    // Rasterisations running in the background.
    std::map<Key, std::future<SurfacePtr>, KeyLess> pending_;
    // Exact sizes drawn (in whole pixels) and the frame they were last drawn in.
    std::map<Key, std::uint64_t, KeyLess> drawnSizes_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
    int largestBucket_ = 4096;
    int rasterisations_ = 0;
    int standIns_ = 0;
};

}  // namespace engine
