#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "engine/text/TextRasteriser.h"

namespace engine {
namespace {

// A width below half a pixel rounds to 0, so the key and Draw both treat the block as having no
// outline.
int OutlinePixels(const TextStyle& style) {
    return std::max(0, static_cast<int>(std::lround(style.outlineWidth)));
}

// Steps of an eighth, so a window dragged to a new size re-renders at few sizes.
float RasterScale(float outputScale) {
    // 0.55 becomes 4.4 eighths, rounds to 4 and gives 0.5; 0.1 steps to 0.125 and is raised to the
    // 0.25 minimum.
    const float stepped = std::round(outputScale * 8) / 8;
    return std::clamp(stepped, TextRenderer::kSmallestRasterScale, 1.0f);
}

void Combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// The block's pixels at `scale` of its laid-out size. Below full size it is
// laid out again at the drawn size, kept only when it breaks into the same
// lines, so the texture fills the block as the full size would.
SurfacePtr RasteriseBlock(FontCache& fonts, const std::string& text, const TextLayout& layout,
                          const TextStyle& style, Color fill, float maxWidth, float scale) {
    // At scale 0.5 a 36-unit font wrapped at 400 is laid out as 18 wrapped at 200. A `maxWidth` of
    // 0 stays 0, so unwrapped text stays unwrapped.
    if (scale < 1) {
        TextStyle small = style;
        small.size = style.size * scale;
        // At least one pixel, or a thin outline would round away at small scales.
        small.outlineWidth =
            style.outlineWidth > 0 ? std::max(1.0f, style.outlineWidth * scale) : 0;
        // Held through both layout and rasterising, and released at the end of this scope, so the
        // two size locks here are never held together.
        const std::unique_lock lock =
            fonts.LockSize(std::max(1, static_cast<int>(std::lround(small.size))));
        // Rounded glyph widths can move a break at the small size. The line counts decide: 3
        // against 3 uses the small layout, 4 against 3 falls through to full size.
        const TextLayout smaller = LayoutText(fonts, text, small, maxWidth * scale);
        if (smaller.lines.size() == layout.lines.size())
            return RasteriseText(fonts, smaller, small, fill);
    }
    const std::unique_lock lock = fonts.LockSize(layout.pixelSize);
    return RasteriseText(fonts, layout, style, fill);
}

// The heap a layout holds, near enough.
std::size_t LayoutBytes(const std::string& text, const TextLayout& layout) {
    // Counts the bytes in use, not spare capacity; Find and SetPixels both use this sum, so an
    // entry is measured the same way before and after it has a texture.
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

TextRenderer::~TextRenderer() {
    for (Deferred& deferred : deferred_) {
        // Waiting on a future without shared state is undefined.
        if (deferred.pixels.valid()) {
            deferred.pixels.wait();  // the job reads the fonts
        }
    }
}

std::size_t TextRenderer::ByteBudget() const {
    if (byteBudget_) {
        return *byteBudget_;
    }
    const Vec2 output = renderer_.View().OutputSize();
    // Four bytes a pixel: a 1920 by 1080 output gives 2 * 1920 * 1080 * 4 = 16,588,800 bytes. The
    // minimum of 1 keeps an output of size zero from making the budget zero.
    return static_cast<std::size_t>(kDefaultScreens * std::max(output.x, 1.0f) *
                                    std::max(output.y, 1.0f) * 4);
}

void TextRenderer::Trim() {
    const std::size_t budget = ByteBudget();
    // The front entry survives even when it alone exceeds the budget, because Find and
    // FindRendered return a reference to it after trimming.
    while (bytes_ > budget && entries_.size() > 1) {
        bytes_ -= entries_.back().bytes;
        // Before pop_back, since the key being looked up lives in that entry.
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }
}

std::size_t TextRenderer::KeyHash::operator()(const Key& key) const {
    // Only some fields are hashed. Keys that differ just in colour, direction or spacing collide,
    // and operator== tells them apart; a field hashed here must also take part in that comparison.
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
    // Without an outline both colours are fixed, so a red and a blue label share one white
    // texture.
    Color fill = Color::White();
    Color outlineColor = Color::Clear();
    if (outline > 0) {
        // Alpha is left out of the key and applied by Draw, so fading outlined text reuses its
        // texture too.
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
        // Splicing relinks the node without invalidating the iterator kept in `index_`.
        entries_.splice(entries_.begin(), entries_, found->second);
        return entries_.front();
    }
    TextLayout layout;
    {
        // Background jobs take the same lock in RasteriseBlock, so it covers the layout and
        // nothing more.
        const std::unique_lock lock = fonts_.LockSize(key.pixelSize);
        layout = LayoutText(fonts_, text, style, key.maxWidth);
    }
    entries_.push_front({key, std::move(layout), nullptr, false});
    Entry& entry = entries_.front();
    entry.bytes = sizeof(Entry) + LayoutBytes(entry.key.text, entry.layout);
    bytes_ += entry.bytes;
    index_.emplace(std::move(key), entries_.begin());
    Trim();
    return entry;
}

// Makes no texture. A later Draw finds this entry again only if its wrap width matches.
Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    return Find(text, style, maxWidth).layout.size;
}

const TextLayout& TextRenderer::Layout(std::string_view text, const TextStyle& style,
                                       float maxWidth) {
    return Find(text, style, maxWidth).layout;
}

// Does not allow deferring, so the caller gets a finished texture even if Draw has already queued
// this block.
TextureHandle TextRenderer::Render(std::string_view text, const TextStyle& style, float maxWidth) {
    return FindRendered(text, style, maxWidth).texture;
}

TextRenderer::Entry& TextRenderer::FindRendered(std::string_view text, const TextStyle& style,
                                                float maxWidth, bool mayDefer) {
    Entry& entry = Find(text, style, maxWidth);
    const float scale = RasterScale(renderer_.View().Scale());
    const bool defer = mayDefer && deferring_ && background_;
    if ((!entry.rendered || entry.scale != scale) && renderer_.ProducesPixels()) {
        // Set before the outcome is known: a block that failed is tried again only when the scale
        // changes.
        entry.rendered = true;  // a failure is logged once, not every frame
        entry.scale = scale;
        ++rasterisations_;
        std::function<SurfacePtr()> rasterise = RasteriseJob(entry, style, scale);
        if (defer) {
            SetPixels(entry, nullptr);
            // A new object for each block, because FinishDeferred recognises the block's draw
            // commands by this handle.
            entry.texture = std::make_shared<const Texture>(0, 0);
            // Passed on before the move below, which keeps the same job as `again`.
            std::future<SurfacePtr> pixels = RunElsewhere(background_, rasterise);
            deferred_.push_back(
                {entry.key, entry.texture, std::move(pixels), std::move(rasterise)});
        } else {
            SetPixels(entry, rasterise());
        }
        Trim();
    } else if (!defer) {
        // Asked for its texture itself while it rasterises elsewhere.
        for (Deferred& deferred : deferred_) {
            if (entry.texture == deferred.standIn) {
                Await(deferred);
                break;
            }
        }
    }
    return entry;
}

std::function<SurfacePtr()> TextRenderer::RasteriseJob(const Entry& entry, const TextStyle& style,
                                                       float scale) {
    // Only the fonts are held by pointer; the rest is copied, so Trim may drop the entry while the
    // job runs.
    return [fonts = &fonts_, text = entry.key.text, layout = entry.layout, style,
            fill = entry.key.fill, wrap = entry.key.maxWidth,
            scale] { return RasteriseBlock(*fonts, text, layout, style, fill, wrap, scale); };
}

void TextRenderer::SetPixels(Entry& entry, const SurfacePtr& pixels) {
    // The old count comes off before it is recomputed, or `bytes_` would drift from the sum of the
    // entries.
    bytes_ -= entry.bytes;
    entry.bytes = sizeof(Entry) + LayoutBytes(entry.key.text, entry.layout);
    entry.texture = pixels ? renderer_.CreateTexture(*pixels) : nullptr;
    if (entry.texture) {
        // A 200 by 50 texture adds 40,000 bytes.
        entry.bytes += static_cast<std::size_t>(pixels->w) * pixels->h * 4;
    }
    bytes_ += entry.bytes;
}

void TextRenderer::Await(Deferred& deferred) {
    if (deferred.done) {
        return;
    }
    // Lets FinishDeferred pass over a block that Render has already waited for.
    deferred.done = true;
    std::optional<SurfacePtr> pixels = TakeResult(deferred.pixels);
    const SurfacePtr made = pixels ? std::move(*pixels) : deferred.again();
    if (auto found = index_.find(deferred.key);
        found != index_.end() && found->second->texture == deferred.standIn) {
        SetPixels(*found->second, made);
        deferred.made = found->second->texture;
    } else if (made) {
        deferred.made = renderer_.CreateTexture(*made);  // the block was let go meanwhile
    }
}

void TextRenderer::FinishDeferred(DisplayList& frame) {
    deferring_ = false;
    if (deferred_.empty()) {
        return;
    }
    // Every `made` must be settled before the commands are matched below.
    for (Deferred& deferred : deferred_) {
        Await(deferred);
    }
    for (DrawCommand& command : frame.commands) {
        if (command.kind != DrawCommand::Kind::Texture) {
            continue;
        }
        for (const Deferred& deferred : deferred_) {
            if (command.texture == deferred.standIn) {
                command.texture = deferred.made;
                break;
            }
        }
    }
    deferred_.clear();
    // Await adds texture bytes without trimming, so the budget is applied once here.
    Trim();
}

void TextRenderer::Draw(Renderer& target, std::string_view text, const TextStyle& style,
                        const Quad& box, VerticalAlignment vertical, bool wrap) {
    // A wrap width of 0 would mean no wrapping, hence the minimum of 1; a mirrored box has a
    // negative size.
    const float maxWidth = wrap ? std::max(std::abs(box.size.x), 1.0f) : 0;
    const Entry& entry = FindRendered(text, style, maxWidth, true);
    const Vec2 block = entry.layout.size;
    // Also keeps the pivot division below from dividing by zero.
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
    // The pivot is re-expressed in the block's own size and may fall outside 0 to 1. In a box 300
    // wide with pivot 0.5, a right-aligned block 100 wide has offset 200, so its pivot is (150 -
    // 200) / 100 = -0.5.
    const Vec2 pivotInBox = Vec2::Scale(box.pivot, box.size) - offset;
    quad.pivot = {pivotInBox.x / block.x, pivotInBox.y / block.y};
    // An outlined texture already holds its colours, so only alpha is tinted.
    const bool baked = OutlinePixels(style) > 0;
    target.DrawTexture(entry.texture, quad, baked ? Color{1, 1, 1, style.color.a} : style.color);
}

}  // namespace engine
