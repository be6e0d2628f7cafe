#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace engine {

// How SDL's software renderer turns a quad: `angle` degrees clockwise on the
// y-down output about `centre` (pixels from the drawn rectangle's upper-left
// corner), mirrored as `flip` says.
struct Turn {
    double angle = 0;
    SDL_FPoint centre{0, 0};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// Where SDL puts the turned pixels of a width x height rectangle, relative to
// the rectangle's upper-left corner, and how many there are (its own sizing).
SDL_Rect TurnedBounds(int width, int height, const Turn& turn);

// Textures already stretched to the pixel size they are drawn at, and turned,
// for SDL's software renderer, which otherwise stretches and turns into new
// surfaces on every such draw. A copy is made by the same stretch and turn SDL
// would do, so drawing it unscaled (a turned one at TurnedBounds) lands the
// same pixels. It is made once a texture is drawn the same way in two frames
// running, so a size or angle that changes every frame (a tween) costs nothing
// extra, and dropped after a frame without use.
class ScaledCopyCache {
public:
    explicit ScaledCopyCache(std::weak_ptr<RenderDevice> device) : device_(std::move(device)) {}

    // The copy of `source` at width x height pixels; null while that size is
    // new, or when SDL cannot make it (logged once). `now` makes a new one at
    // once, for a draw known to stand still.
    const Texture* Get(const Texture& source, int width, int height, bool now = false);
    // The copy of `source` stretched to width x height and turned, its pixels
    // the TurnedBounds; null as for Get.
    const Texture* GetTurned(const Texture& source, int width, int height, const Turn& turn,
                             bool now = false);
    // Starts a frame: forgets what the frame before last drew and the last did not.
    void NextFrame();

    std::size_t Size() const { return copies_.size(); }

private:
    // Source id, width, height, then the turn (all zero for a plain stretch).
    using Key = std::tuple<std::uint64_t, int, int, double, float, float, int>;
    struct Copy {
        TextureHandle texture;
        std::uint64_t lastUsed = 0;
    };

    const Texture* Find(const Key& key, const Texture& source, const Turn* turn, bool now);
    TextureHandle MakeCopy(const Texture& source, int width, int height, const Turn* turn) const;

    std::weak_ptr<RenderDevice> device_;
    std::map<Key, Copy> copies_;
    std::map<Key, std::uint64_t> seen_;  // draws made without a copy, and the frame
    std::uint64_t frame_ = 0;
};

}  // namespace engine
