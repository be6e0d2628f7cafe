#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/BackgroundWork.h"
#include "engine/render/DisplayList.h"
#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"
#include "engine/text/FontCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

// Lays out, renders and draws text blocks for the UI. Each (text, style,
// wrap width) is laid out and rendered once into a texture, then kept while
// in use (least recently used blocks go first once the kept textures and
// layouts pass the byte budget), so a static label costs one textured quad
// per frame. Without outline the texture is
// white and the colour is a tint: a colour or fade tween re-renders nothing.
// A block is rendered at the output's pixel size (never above the reference
// size): a small window holds and rasterises a quarter of the pixels at half
// scale, and a resized window renders each block again at its new size.
//
// While a frame is recorded, the blocks it needs rasterised can be made on
// other threads at once, all of them waited for before the frame is drawn
// (see DeferRasterising); laying out stays on the calling thread.
class TextRenderer {
public:
    static constexpr float kSmallestRasterScale = 0.25f;
    // The default budget, in whole outputs of pixels: far more text than one
    // screen shows, and it follows the output's size as the textures do.
    static constexpr int kDefaultScreens = 2;

    // `renderer` must outlive this. Without a `byteBudget`, the budget is
    // kDefaultScreens of the renderer's output.
    explicit TextRenderer(Renderer& renderer, std::optional<std::size_t> byteBudget = std::nullopt);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Preferred size of the block, reference units. `maxWidth` > 0 wraps at
    // that width; 0 keeps each line whole.
    Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0);
    // The block's lines and segments; valid until the next call on this object.
    const TextLayout& Layout(std::string_view text, const TextStyle& style, float maxWidth = 0);
    // The block's texture (white without an outline); null for empty text or
    // when the renderer makes no pixels.
    TextureHandle Render(std::string_view text, const TextStyle& style, float maxWidth = 0);

    // Draws the text in `box` (its size, pivot, rotation and scale), wrapped
    // at the box's width when `wrap`, placed by the style's alignment and `vertical`.
    void Draw(std::string_view text, const TextStyle& style, const Quad& box,
              VerticalAlignment vertical = VerticalAlignment::Middle, bool wrap = true) {
        Draw(renderer_, text, style, box, vertical, wrap);
    }
    // The same on `target`, which draws this renderer's textures (it is this
    // renderer, or one that records for it).
    void Draw(Renderer& target, std::string_view text, const TextStyle& style, const Quad& box,
              VerticalAlignment vertical = VerticalAlignment::Middle, bool wrap = true);

    // Where deferred rasterisations run: without it, every block is
    // rasterised where it is asked for.
    void SetBackgroundWork(BackgroundWork run) { background_ = std::move(run); }
    // From now until FinishDeferred, Draw hands the blocks it must rasterise
    // to the background work and draws a stand-in texture meanwhile.
    void DeferRasterising() { deferring_ = true; }
    // Waits for the deferred blocks, makes their textures and puts them in
    // place of their stand-ins in `frame`, the frame recorded since
    // DeferRasterising.
    void FinishDeferred(DisplayList& frame);

    FontCache& Fonts() { return fonts_; }
    std::size_t CachedBlocks() const { return entries_.size(); }
    // What the kept blocks hold: their textures' pixels and their layouts.
    std::size_t CachedBytes() const { return bytes_; }
    // Textures rendered so far: tells a test the cache was reused.
    int Rasterisations() const { return rasterisations_; }

private:
    struct Key {
        std::string text;
        FontFace font;
        int pixelSize;
        TextAlignment alignment;
        TextDirection direction;
        float lineSpacing;
        int outline;
        Color fill;          // baked only with an outline, else white
        Color outlineColor;  // meaningful only with an outline
        float maxWidth;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        TextLayout layout;
        TextureHandle texture;
        bool rendered = false;
        float scale = 1;  // of the texture against the layout's reference size
        std::size_t bytes = 0;
    };

    // A block rasterising in the background, drawn meanwhile as `standIn`.
    struct Deferred {
        Key key;
        TextureHandle standIn;
        std::future<SurfacePtr> pixels;
        std::function<SurfacePtr()> again;  // rasterises here if the job never ran
        bool done = false;
        TextureHandle made;  // once done; null when nothing could be made
    };

    static Key MakeKey(std::string_view text, const TextStyle& style, float maxWidth);
    Entry& Find(std::string_view text, const TextStyle& style, float maxWidth);
    // Find, with the texture made on first use when the renderer makes pixels;
    // while deferring and `mayDefer`, a stand-in until FinishDeferred.
    Entry& FindRendered(std::string_view text, const TextStyle& style, float maxWidth,
                        bool mayDefer = false);
    // The entry's rasterisation at `scale`, as a job that holds copies of
    // what it reads and may run on any thread.
    std::function<SurfacePtr()> RasteriseJob(const Entry& entry, const TextStyle& style,
                                             float scale);
    // Gives the entry the texture of `pixels` (none for null) and counts its bytes.
    void SetPixels(Entry& entry, const SurfacePtr& pixels);
    // Waits for the block's pixels (or makes them here) and gives its entry their texture.
    void Await(Deferred& deferred);
    std::size_t ByteBudget() const;
    // Drops the least recently used blocks past the budget, never the newest.
    void Trim();

    Renderer& renderer_;
    std::optional<std::size_t> byteBudget_;
    std::size_t bytes_ = 0;
    FontCache fonts_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    int rasterisations_ = 0;
    BackgroundWork background_;
    bool deferring_ = false;
    std::vector<Deferred> deferred_;
};

}  // namespace engine
