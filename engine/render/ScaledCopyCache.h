#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace engine {

// Textures already stretched to the pixel size they are drawn at, for SDL's
// software renderer, which otherwise stretches into a new surface on every
// scaled draw. A copy is made by the same stretch SDL would do, so drawing it
// unscaled lands the same pixels. It is made once a texture is drawn at one
// size in two frames running, so a size that changes every frame (a tween)
// costs nothing extra, and dropped after a frame without use.
class ScaledCopyCache {
public:
    explicit ScaledCopyCache(std::weak_ptr<RenderDevice> device) : device_(std::move(device)) {}

    // The copy of `source` at width x height pixels; null while that size is
    // new, or when SDL cannot make it (logged once).
    const Texture* Get(const Texture& source, int width, int height);
    // Starts a frame: forgets what the frame before last drew and the last did not.
    void NextFrame();

    std::size_t Size() const { return copies_.size(); }

private:
    using Key = std::tuple<std::uint64_t, int, int>;  // source id, width, height
    struct Copy {
        TextureHandle texture;
        std::uint64_t lastUsed = 0;
    };

    TextureHandle MakeCopy(const Texture& source, int width, int height) const;

    std::weak_ptr<RenderDevice> device_;
    std::map<Key, Copy> copies_;
    std::map<Key, std::uint64_t> seen_;  // sizes drawn without a copy, and the frame
    std::uint64_t frame_ = 0;
};

}  // namespace engine
