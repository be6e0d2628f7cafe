/*
 * Turns draw calls into values that can be compared, trimmed and replayed. During a frame each
 * drawing hook of RecordingRenderer appends one command through Add, and Take hands the finished
 * list over. DropCovered can then cut what an opaque rectangle hides, and the comparison of
 * commands tells whether two frames draw the same.
 */
#include "engine/render/DisplayList.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {
namespace {

// Turns down whatever might let the canvas show through: a translucent colour, rounded corners
// (value is the radius here) or a rotation, for which two corners would not describe the area.
bool Covers(const DrawCommand& command, const Rect& canvas) {
    if (command.kind != DrawCommand::Kind::FillRect || command.color.a < 1 || command.value != 0 ||
        command.quad.rotation != 0) {
        return false;
    }
    // Two opposite corners are enough without rotation, and min and max make their order
    // irrelevant. On a 100 by 50 canvas at the origin, corners (-1, -1) and (101, 51) cover it,
    // while a right edge at 99 does not.
    const Vec2 a = command.quad.PointAt({0, 0});
    const Vec2 b = command.quad.PointAt({1, 1});
    return std::min(a.x, b.x) <= canvas.x && std::max(a.x, b.x) >= canvas.x + canvas.width &&
           std::min(a.y, b.y) <= canvas.y && std::max(a.y, b.y) >= canvas.y + canvas.height;
}

}  // namespace

bool DrawCommand::operator==(const DrawCommand& other) const {
    if (kind != other.kind) {
        return false;
    }
    // Compares just the fields its kind uses, so a new field or kind has to be added here, or
    // differing frames would pass as equal.
    switch (kind) {
        case Kind::Sprite:
            return sprite == other.sprite && quad == other.quad && color == other.color;
        case Kind::Texture:
            // An empty handle counts as id 0, so two empty handles are equal.
            return (texture ? texture->Id() : 0) == (other.texture ? other.texture->Id() : 0) &&
                   quad == other.quad && color == other.color;
        case Kind::FillRect:
            return quad == other.quad && color == other.color && value == other.value;
        case Kind::RadialFill:
            return sprite == other.sprite && quad == other.quad && color == other.color &&
                   value == other.value;
        case Kind::Polyline:
            return points == other.points && value == other.value && color == other.color;
        case Kind::Circle:
            return centre == other.centre && value == other.value && color == other.color;
        case Kind::Clip:
            return clip == other.clip;
    }
    return false;
}

void DisplayList::DropCovered(const Rect& canvas) {
    // Only a cover drawn with the whole canvas open hides all before it.
    std::optional<std::size_t> cover;
    // Until the first Clip command the whole canvas is taken to be open.
    Rect clip = canvas;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (command.kind == DrawCommand::Kind::Clip) {
            clip = command.clip;
        } else if (clip == canvas && Covers(command, canvas)) {
            // A later cover replaces an earlier one, so the most is dropped.
            cover = i;
        }
    }
    if (!cover) {
        return;
    }
    // The cover itself stays. From clip, sprite, cover, text the result is clip, cover, text.
    // Taking its colour as the clear colour keeps a differing clear beneath it from making two
    // frames unequal.
    clear = commands[*cover].color;
    commands.erase(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(*cover));
    // The erased commands may have included the Clip that opened the canvas, so the list starts
    // with one of its own.
    DrawCommand open;
    open.kind = DrawCommand::Kind::Clip;
    open.clip = canvas;
    commands.insert(commands.begin(), std::move(open));
}

RecordingRenderer::RecordingRenderer(Renderer& target) : Renderer(target.View()), target_(target) {}

DisplayList RecordingRenderer::Take() {
    // Stored before the move, so that the stats leave with the list.
    list_.stats = Stats();
    DisplayList taken = std::move(list_);
    // A moved-from list has unspecified content; assigning a new one makes it surely empty.
    list_ = {};
    return taken;
}

void RecordingRenderer::OnBeginFrame(Color clear) {
    // Taken anew for each frame, so a change of the target's view since construction is followed.
    SetViewport(target_.View());
    list_.clear = clear;
    list_.commands.clear();
}

// The reference holds only until the next Add, which may move the vector's storage; callers fill
// the command at once.
DrawCommand& RecordingRenderer::Add(DrawCommand::Kind kind) {
    DrawCommand& command = list_.commands.emplace_back();
    command.kind = kind;
    return command;
}

void RecordingRenderer::OnDrawSprite(const Sprite& sprite, const Quad& quad, Color tint) {
    target_.Prefetch(sprite, quad);
    DrawCommand& c = Add(DrawCommand::Kind::Sprite);
    c.sprite = sprite;
    c.quad = quad;
    c.color = tint;
}

void RecordingRenderer::OnDrawTexture(const TextureHandle& texture, const Quad& quad, Color tint) {
    DrawCommand& c = Add(DrawCommand::Kind::Texture);
    c.texture = texture;
    c.quad = quad;
    c.color = tint;
}

void RecordingRenderer::OnFillRect(const Quad& quad, Color color, float cornerRadius) {
    DrawCommand& c = Add(DrawCommand::Kind::FillRect);
    c.quad = quad;
    c.color = color;
    c.value = cornerRadius;
}

void RecordingRenderer::OnDrawRadialFill(const Sprite& sprite, const Quad& quad, Color tint,
                                         float amount) {
    DrawCommand& c = Add(DrawCommand::Kind::RadialFill);
    c.sprite = sprite;
    c.quad = quad;
    c.color = tint;
    c.value = amount;
}

void RecordingRenderer::OnDrawPolyline(std::span<const Vec2> points, float width, Color color) {
    DrawCommand& c = Add(DrawCommand::Kind::Polyline);
    // Copied, because a span does not own its points and the list outlives the call.
    c.points.assign(points.begin(), points.end());
    c.value = width;
    c.color = color;
}

void RecordingRenderer::OnDrawCircle(Vec2 centre, float radius, Color color) {
    DrawCommand& c = Add(DrawCommand::Kind::Circle);
    c.centre = centre;
    c.value = radius;
    c.color = color;
}

void RecordingRenderer::OnClip(const Rect& clip) {
    DrawCommand& c = Add(DrawCommand::Kind::Clip);
    c.clip = clip;
}

}  // namespace engine
