#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/text/TextRasteriser.h"

namespace engine {
namespace {

int OutlinePixels(const TextStyle& style) {
    return std::max(0, static_cast<int>(std::lround(style.outlineWidth)));
}

// Steps of an eighth, so a window dragged to a new size re-renders at few sizes.
float RasterScale(float outputScale) {
    const float stepped = std::round(outputScale * 8) / 8;
    return std::clamp(stepped, TextRenderer::kSmallestRasterScale, 1.0f);
}

void Combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// The heap a layout holds, near enough.
std::size_t LayoutBytes(const std::string& text, const TextLayout& layout) {
    std::size_t bytes = text.size() + layout.lines.size() * sizeof(TextLine);
    for (const TextLine& line : layout.lines) {
        for (const TextSegment& segment : line.segments) {
            bytes += sizeof(TextSegment) + segment.text.size();
        }
    }
    return bytes;
}

}  // namespace

TextRenderer::TextRenderer(Renderer& renderer, std::optional<std::size_t> byteBudget)
    : renderer_(renderer), byteBudget_(byteBudget) {}

std::size_t TextRenderer::ByteBudget() const {
    if (byteBudget_) {
        return *byteBudget_;
    }
    const Vec2 output = renderer_.View().OutputSize();
    return static_cast<std::size_t>(kDefaultScreens * std::max(output.x, 1.0f) *
                                    std::max(output.y, 1.0f) * 4);
}

void TextRenderer::Trim() {
    const std::size_t budget = ByteBudget();
    while (bytes_ > budget && entries_.size() > 1) {
        bytes_ -= entries_.back().bytes;
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
}

std::size_t TextRenderer::KeyHash::operator()(const Key& key) const {
    std::size_t seed = std::hash<std::string>{}(key.text);
    Combine(seed, std::hash<std::string>{}(key.font.file));
    Combine(seed, static_cast<std::size_t>(key.pixelSize));
    Combine(seed, static_cast<std::size_t>(key.alignment));
    Combine(seed, std::hash<float>{}(key.maxWidth));
    return seed;
}

TextRenderer::Key TextRenderer::MakeKey(std::string_view text, const TextStyle& style,
                                        float maxWidth) {
    const int outline = OutlinePixels(style);
    Color fill = Color::White();
    Color outlineColor = Color::Clear();
    if (outline > 0) {
        fill = {style.color.r, style.color.g, style.color.b, 1};
        outlineColor = style.outlineColor;
    }
    return {std::string(text),
            style.font,
            std::max(1, static_cast<int>(std::lround(style.size))),
            style.alignment,
            style.direction,
            style.lineSpacing,
            outline,
            fill,
            outlineColor,
            std::max(maxWidth, 0.0f)};
}

TextRenderer::Entry& TextRenderer::Find(std::string_view text, const TextStyle& style,
                                        float maxWidth) {
    Key key = MakeKey(text, style, maxWidth);
    if (auto found = index_.find(key); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return entries_.front();
    }
    entries_.push_front({key, LayoutText(fonts_, text, style, key.maxWidth), nullptr, false});
    Entry& entry = entries_.front();
    entry.bytes = sizeof(Entry) + LayoutBytes(entry.key.text, entry.layout);
    bytes_ += entry.bytes;
    index_.emplace(std::move(key), entries_.begin());
    Trim();
    return entry;
}

SurfacePtr TextRenderer::Rasterise(const Entry& entry, const TextStyle& style, float scale) {
    if (scale < 1) {
        // Laid out again at the drawn size; kept only when it breaks into the
        // same lines, so the texture fills the block as the full size would.
        TextStyle small = style;
        small.size = style.size * scale;
        small.outlineWidth =
            style.outlineWidth > 0 ? std::max(1.0f, style.outlineWidth * scale) : 0;
        const TextLayout layout =
            LayoutText(fonts_, entry.key.text, small, entry.key.maxWidth * scale);
        if (layout.lines.size() == entry.layout.lines.size())
            return RasteriseText(fonts_, layout, small, entry.key.fill);
    }
    return RasteriseText(fonts_, entry.layout, style, entry.key.fill);
}

Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    return Find(text, style, maxWidth).layout.size;
}

const TextLayout& TextRenderer::Layout(std::string_view text, const TextStyle& style,
                                       float maxWidth) {
    return Find(text, style, maxWidth).layout;
}

TextureHandle TextRenderer::Render(std::string_view text, const TextStyle& style, float maxWidth) {
    return FindRendered(text, style, maxWidth).texture;
}

TextRenderer::Entry& TextRenderer::FindRendered(std::string_view text, const TextStyle& style,
                                                float maxWidth) {
    Entry& entry = Find(text, style, maxWidth);
    const float scale = RasterScale(renderer_.View().Scale());
    if ((!entry.rendered || entry.scale != scale) && renderer_.ProducesPixels()) {
        entry.rendered = true;  // a failure is logged once, not every frame
        entry.scale = scale;
        entry.texture = nullptr;
        ++rasterisations_;
        bytes_ -= entry.bytes;
        entry.bytes = sizeof(Entry) + LayoutBytes(entry.key.text, entry.layout);
        if (SurfacePtr pixels = Rasterise(entry, style, scale)) {
            entry.texture = renderer_.CreateTexture(*pixels);
            entry.bytes += static_cast<std::size_t>(pixels->w) * pixels->h * 4;
        }
        bytes_ += entry.bytes;
        Trim();
    }
    return entry;
}

void TextRenderer::Draw(Renderer& target, std::string_view text, const TextStyle& style,
                        const Quad& box, VerticalAlignment vertical, bool wrap) {
    const float maxWidth = wrap ? std::max(std::abs(box.size.x), 1.0f) : 0;
    const Entry& entry = FindRendered(text, style, maxWidth);
    const Vec2 block = entry.layout.size;
    if (block.x <= 0 || block.y <= 0) {
        return;
    }
    // Where the block's lower-left corner sits in the box, in the box's own units.
    Vec2 offset;
    switch (style.alignment) {
        case TextAlignment::Right:
            offset.x = box.size.x - block.x;
            break;
        case TextAlignment::Center:
            offset.x = (box.size.x - block.x) / 2;
            break;
        case TextAlignment::Left:
            offset.x = 0;
            break;
    }
    switch (vertical) {
        case VerticalAlignment::Top:
            offset.y = box.size.y - block.y;
            break;
        case VerticalAlignment::Middle:
            offset.y = (box.size.y - block.y) / 2;
            break;
        case VerticalAlignment::Bottom:
            offset.y = 0;
            break;
    }
    // The same placement, rotation and scale as the box, pivoting about the box's pivot point.
    Quad quad = box;
    quad.size = block;
    const Vec2 pivotInBox = Vec2::Scale(box.pivot, box.size) - offset;
    quad.pivot = {pivotInBox.x / block.x, pivotInBox.y / block.y};
    const bool baked = OutlinePixels(style) > 0;
    target.DrawTexture(entry.texture, quad, baked ? Color{1, 1, 1, style.color.a} : style.color);
}

}  // namespace engine
