/*
 * Compares two recorded frames command by command and gathers the pixel rectangles that have to be
 * drawn again. Each list is walked with its own clip, so a command found in only one of them is
 * measured under the clip it was drawn with, then merged into the disjoint damage list. Quads,
 * lines and discs reach pixels through the viewport and are widened by a margin before clipping. A
 * differing clear colour or clip ends the comparison without a list.
 */
#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Feathered edges, rounded corners and SDL's truncation of quads reach a
// little past the exact outline.
constexpr float kMargin = 3;

// Starts inverted, so the first point sets all four edges and a box that got none stays
// recognisable as empty.
struct PixelBox {
    float left = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::lowest();

    void Add(Vec2 p, float reach) {
        left = std::min(left, p.x - reach);
        top = std::min(top, p.y - reach);
        right = std::max(right, p.x + reach);
        bottom = std::max(bottom, p.y + reach);
    }
    SDL_Rect Within(const SDL_Rect& clip) const {
        if (!(left <= right && top <= bottom)) {
            return {0, 0, 0, 0};
        }
        // Rounds outwards after the margin: a box from 10.4 to 20.2 spans pixels 7 to 24, so its
        // width is 17.
        const int x = static_cast<int>(std::floor(left - kMargin));
        const int y = static_cast<int>(std::floor(top - kMargin));
        const SDL_Rect box{x, y, static_cast<int>(std::ceil(right + kMargin)) - x,
                           static_cast<int>(std::ceil(bottom + kMargin)) - y};
        SDL_Rect inside{0, 0, 0, 0};
        return SDL_IntersectRect(&box, &clip, &inside) ? inside : SDL_Rect{0, 0, 0, 0};
    }
};

SDL_Rect OutputRect(const Viewport& view) {
    return {0, 0, static_cast<int>(view.OutputSize().x), static_cast<int>(view.OutputSize().y)};
}

// Adds `rect` to disjoint `rects`, merging whatever it overlaps into one.
void AddMerged(std::vector<SDL_Rect>& rects, SDL_Rect rect) {
    if (rect.w <= 0 || rect.h <= 0) {
        return;
    }
    for (std::size_t i = 0; i < rects.size();) {
        if (SDL_HasIntersection(&rects[i], &rect)) {
            SDL_UnionRect(&rects[i], &rect, &rect);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown rectangle may now reach entries already passed, so the scan restarts. With
            // 0-10 and 20-30 stored, adding 5-25 gives 0-25 and then 0-30; each merge removes an
            // entry, so this ends.
            i = 0;
        } else {
            ++i;
        }
    }
    rects.push_back(rect);
}

}  // namespace

SDL_Rect PixelRect(const Viewport& view, const Rect& canvasRect) {
    const Vec2 topLeft = view.ToPixels({canvasRect.x, canvasRect.y + canvasRect.height});
    const Vec2 bottomRight = view.ToPixels({canvasRect.x + canvasRect.width, canvasRect.y});
    // Edges are rounded, not the size, so neighbours sharing an edge stay flush: 10.4 to 20.6
    // becomes 10 to 21, 11 wide.
    const int left = static_cast<int>(std::lround(topLeft.x));
    const int top = static_cast<int>(std::lround(topLeft.y));
    return {left, top, static_cast<int>(std::lround(bottomRight.x)) - left,
            static_cast<int>(std::lround(bottomRight.y)) - top};
}

SDL_Rect CommandBounds(const Viewport& view, const DrawCommand& command, const SDL_Rect& clip) {
    PixelBox box;
    switch (command.kind) {
        case DrawCommand::Kind::Sprite:
        case DrawCommand::Kind::Texture:
        case DrawCommand::Kind::FillRect:
        case DrawCommand::Kind::RadialFill:
            for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
                box.Add(view.ToPixels(command.quad.PointAt(corner)), 0);
            }
            break;
        case DrawCommand::Kind::Polyline:
            for (Vec2 p : command.points) {
                // The value is the full line width in canvas units: width 4 at scale 1.5 reaches 3
                // pixels each side.
                box.Add(view.ToPixels(p), command.value * view.Scale() / 2);
            }
            break;
        case DrawCommand::Kind::Circle:
            box.Add(view.ToPixels(command.centre), command.value * view.Scale());
            break;
        case DrawCommand::Kind::Clip:
            break;
    }
    return box.Within(clip);
}

std::optional<std::vector<SDL_Rect>> FrameDamage(const Viewport& view, const DisplayList& shown,
                                                 const DisplayList& next, std::size_t same) {
    if (!(shown.clear == next.clear)) {
        return std::nullopt;
    }
    const std::vector<DrawCommand>& before = shown.commands;
    const std::vector<DrawCommand>& after = next.commands;
    const SDL_Rect output = OutputRect(view);
    // The clip in force in each frame; equal wherever the two are in step.
    SDL_Rect clipBefore = output;
    SDL_Rect clipAfter = output;
    const auto follow = [&](const DrawCommand& c, SDL_Rect& clip) {
        if (c.kind == DrawCommand::Kind::Clip) {
            const SDL_Rect rect = PixelRect(view, c.clip);
            // Each clip replaces the one before, cut only to the output; one wholly outside it
            // leaves nothing to draw.
            if (!SDL_IntersectRect(&rect, &output, &clip)) {
                clip = {0, 0, 0, 0};
            }
        }
    };
    std::vector<SDL_Rect> damage;
    // Marks a command only one frame draws; a clip changes more than its bounds.
    const auto differs = [&](const DrawCommand& c, const SDL_Rect& clip) {
        if (c.kind == DrawCommand::Kind::Clip) {
            return false;
        }
        AddMerged(damage, CommandBounds(view, c, clip));
        return true;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    // Shared commands need no comparing, but their clips must still be followed, or later bounds
    // would be cut by a stale one.
    for (; i < same && i < before.size() && i < after.size(); ++i, ++j) {
        follow(before[i], clipBefore);
        follow(after[j], clipAfter);
    }
    // A few commands added or taken away are stepped over, so that what
    // follows them still counts as shared.
    constexpr std::size_t kLookAhead = 8;
    while (i < before.size() || j < after.size()) {
        if (i < before.size() && j < after.size() && before[i] == after[j]) {
            follow(before[i++], clipBefore);
            follow(after[j++], clipAfter);
            continue;
        }
        std::size_t skipBefore = 0;
        std::size_t skipAfter = 0;
        // The nearest match wins. From A B C to A X B C, B meets X, the first step finds B one
        // further on, and only X is marked.
        for (std::size_t k = 1; k <= kLookAhead && skipBefore == 0 && skipAfter == 0; ++k) {
            if (j < after.size() && i + k < before.size() && before[i + k] == after[j]) {
                skipBefore = k;
            } else if (i < before.size() && j + k < after.size() && before[i] == after[j + k]) {
                skipAfter = k;
            }
        }
        // One list still has commands here, so at least one index moves and the loop ends.
        if (skipBefore == 0 && skipAfter == 0) {
            // Replaced (or one frame has ended): each side differs here.
            skipBefore = i < before.size() ? 1 : 0;
            skipAfter = j < after.size() ? 1 : 0;
        }
        for (; skipBefore > 0; --skipBefore, ++i) {
            if (!differs(before[i], clipBefore)) {
                return std::nullopt;
            }
        }
        for (; skipAfter > 0; --skipAfter, ++j) {
            if (!differs(after[j], clipAfter)) {
                return std::nullopt;
            }
        }
    }
    // An empty list means that no pixel changed, which callers must tell apart from nullopt.
    return damage;
}

}  // namespace engine
