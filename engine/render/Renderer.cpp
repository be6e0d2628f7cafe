/*
 * Filters and counts draw calls before handing them to the backend's hooks. BeginFrame resets the
 * statistics and clip, the draw methods drop calls that could show nothing, and PushClip and
 * PopClip keep a stack whose top is the clip in force. An empty clip sets a flag that the draw
 * methods test, instead of being passed on. Replay takes another path: recorded commands go
 * straight to the hooks without those checks, and the statistics come from the recording.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/DisplayList.h"

namespace engine {

void Renderer::BeginFrame(Color clear) {
    if (!clips_.empty()) {
        Log::Warning("Renderer: a frame ended with " + std::to_string(clips_.size()) +
                     " clip(s) still pushed; call PopClip for every PushClip");
        // A leftover entry would narrow the first clip pushed in the new frame.
        clips_.clear();
    }
    stats_ = {};
    OnBeginFrame(clear);
    ApplyClip(viewport_.CanvasRect());
}

void Renderer::EndFrame() {
    OnEndFrame();
}

void Renderer::DrawSprite(const Sprite& sprite, const Quad& quad, Color tint) {
    // Counted before the checks, so the statistics show calls made, not shapes drawn.
    ++stats_.sprites;
    if (!sprite.IsValid() || clippedAway_) {
        return;
    }
    // A plain rectangle of one colour needs no pixels: at a large scale its
    // texture would be huge.
    if (const std::optional<Color>& plain = sprite.Image()->PlainColor()) {
        // The tint multiplies each channel, as in alpha 0.5 times 0.5 giving 0.25; a fully
        // transparent result is dropped.
        const Color color{plain->r * tint.r, plain->g * tint.g, plain->b * tint.b,
                          plain->a * tint.a};
        if (color.a > 0) {
            OnFillRect(quad, color, 0);
        }
        return;
    }
    OnDrawSprite(sprite, quad, tint);
}

void Renderer::DrawTexture(const TextureHandle& texture, const Quad& quad, Color tint) {
    ++stats_.textures;
    if (texture && !clippedAway_) {
        OnDrawTexture(texture, quad, tint);
    }
}

void Renderer::FillRect(const Quad& quad, Color color, float cornerRadius) {
    ++stats_.rects;
    if (!clippedAway_) {
        OnFillRect(quad, color, std::max(cornerRadius, 0.0f));
    }
}

void Renderer::DrawRadialFill(const Sprite& sprite, const Quad& quad, Color tint, float amount) {
    ++stats_.radialFills;
    amount = std::min(amount, 1.0f);
    if (amount > 0 && !clippedAway_) {  // also false for NaN
        OnDrawRadialFill(sprite, quad, tint, amount);
    }
}

void Renderer::DrawPolyline(std::span<const Vec2> points, float width, Color color) {
    ++stats_.polylines;
    if (!points.empty() && width > 0 && !clippedAway_) {
        OnDrawPolyline(points, width, color);
    }
}

void Renderer::DrawCircle(Vec2 centre, float radius, Color color) {
    ++stats_.circles;
    if (radius > 0 && !clippedAway_) {
        OnDrawCircle(centre, radius, color);
    }
}

void Renderer::Replay(const DisplayList& frame) {
    clips_.clear();
    clippedAway_ = false;
    OnReplay(frame);
    // Set last and copied whole, since the hooks run by Execute bypass the counters.
    stats_ = frame.stats;
}

void Renderer::OnReplay(const DisplayList& frame) {
    OnBeginFrame(frame.clear);
    for (const DrawCommand& command : frame.commands) {
        Execute(command);
    }
}

void Renderer::Execute(const DrawCommand& c) {
    // The shared value is a corner radius for FillRect, the filled amount for RadialFill, the
    // width for Polyline and the radius for Circle.
    switch (c.kind) {
        case DrawCommand::Kind::Sprite:
            OnDrawSprite(c.sprite, c.quad, c.color);
            break;
        case DrawCommand::Kind::Texture:
            OnDrawTexture(c.texture, c.quad, c.color);
            break;
        case DrawCommand::Kind::FillRect:
            OnFillRect(c.quad, c.color, c.value);
            break;
        case DrawCommand::Kind::RadialFill:
            OnDrawRadialFill(c.sprite, c.quad, c.color, c.value);
            break;
        case DrawCommand::Kind::Polyline:
            OnDrawPolyline(c.points, c.value, c.color);
            break;
        case DrawCommand::Kind::Circle:
            OnDrawCircle(c.centre, c.value, c.color);
            break;
        case DrawCommand::Kind::Clip:
            OnClip(c.clip);
            break;
    }
}

void Renderer::PushClip(const Rect& rect) {
    const Rect& outer = clips_.empty() ? viewport_.CanvasRect() : clips_.back();
    // Stored already cut to the clip outside it, so popping needs no recalculation: 50-150 inside
    // 0-100 is kept as 50-100.
    clips_.push_back(Intersect(outer, rect));
    ApplyClip(clips_.back());
}

void Renderer::PopClip() {
    if (clips_.empty()) {
        Log::Error("Renderer::PopClip without a matching PushClip; ignored");
        return;
    }
    clips_.pop_back();
    ApplyClip(clips_.empty() ? viewport_.CanvasRect() : clips_.back());
}

void Renderer::ApplyClip(const Rect& clip) {
    // Backends disagree on what an empty clip rectangle means, so nothing reaches them.
    clippedAway_ = !(clip.width > 0 && clip.height > 0);
    // The backend keeps its earlier clip while the flag is set; the next non-empty clip replaces
    // it.
    if (!clippedAway_) {
        OnClip(clip);
    }
}

}  // namespace engine
