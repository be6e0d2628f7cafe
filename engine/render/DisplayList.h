#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// One draw call as a value, as a backend receives it: after the clips and the
// plain-colour sprites are dealt with, with the clip in force as a call of
// its own.
struct DrawCommand {
    enum class Kind : std::uint8_t {
        Sprite,
        Texture,
        FillRect,
        RadialFill,
        Polyline,
        Circle,
        Clip
    };

    Kind kind = Kind::Clip;
    Sprite sprite;             // Sprite, RadialFill
    TextureHandle texture;     // Texture
    Quad quad;                 // Sprite, Texture, FillRect, RadialFill
    Color color;               // all but Clip
    float value = 0;           // corner radius, fill amount, line width or circle radius
    Vec2 centre;               // Circle
    std::vector<Vec2> points;  // Polyline
    Rect clip;                 // Clip

    // Textures are compared by identity: the same texture always holds the same pixels.
    bool operator==(const DrawCommand& other) const;
};

// One frame's drawing as values, in order. A frame that compares equal to
// another puts the same pixels on the screen.
struct DisplayList {
    Color clear = Color::Black();
    std::vector<DrawCommand> commands;
    DrawStats stats;

    bool operator==(const DisplayList& other) const {
        return clear == other.clear && commands == other.commands;
    }

    // Leaves out what an opaque rectangle over the whole of `canvas` hides
    // (a fade at full black, an ad's backdrop): the same pixels, and a frame
    // that only changed beneath it compares equal to the last.
    void DropCovered(const Rect& canvas);
};

// Draws nothing: keeps what it is asked to draw as a DisplayList, to be
// replayed on `target` (Renderer::Replay). Its textures are `target`'s.
class RecordingRenderer final : public Renderer {
public:
    explicit RecordingRenderer(Renderer& target);

    TextureHandle CreateTexture(SDL_Surface& pixels) override {
        return target_.CreateTexture(pixels);
    }
    bool ProducesPixels() const override { return target_.ProducesPixels(); }

    // The frame recorded since BeginFrame, with its stats; the recorder is
    // left empty.
    DisplayList Take();

private:
    void OnBeginFrame(Color clear) override;
    void OnEndFrame() override {}
    void OnDrawSprite(const Sprite& sprite, const Quad& quad, Color tint) override;
    void OnDrawTexture(const TextureHandle& texture, const Quad& quad, Color tint) override;
    void OnFillRect(const Quad& quad, Color color, float cornerRadius) override;
    void OnDrawRadialFill(const Sprite& sprite, const Quad& quad, Color tint,
                          float amount) override;
    void OnDrawPolyline(std::span<const Vec2> points, float width, Color color) override;
    void OnDrawCircle(Vec2 centre, float radius, Color color) override;
    void OnClip(const Rect& clip) override;

    DrawCommand& Add(DrawCommand::Kind kind);

    Renderer& target_;
    DisplayList list_;
};

}  // namespace engine
