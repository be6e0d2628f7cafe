/*
 * Reads colours out of a surface's memory and measures what was drawn. Count and Find visit each
 * pixel through At and hand its colour to the caller's predicate, which decides what counts as
 * drawn. Coordinates given to At must lie inside the surface.
 */
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>

// Reads back what a software renderer drew (ARGB8888 surfaces).
namespace test_pixels {

struct Rgba {
    int r, g, b, a;
};

inline Rgba At(const SDL_Surface& s, int x, int y) {
    // Rows lie pitch bytes apart, which can be more than four times the width, so the row is found
    // in bytes first.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const unsigned char*>(s.pixels) + y * s.pitch);
    const std::uint32_t p = row[x];
    return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>(p & 0xff), static_cast<int>(p >> 24)};
}

inline int Count(const SDL_Surface& s, const std::function<bool(Rgba)>& match) {
    int n = 0;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            n += match(At(s, x, y)) ? 1 : 0;
        }
    }
    return n;
}

// Bounding box of the pixels that match, inclusive; empty when none do.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
    // Both edges belong to the box, so 540 to 739 is 200 wide.
    int Width() const { return Empty() ? 0 : right - left + 1; }
    int Height() const { return Empty() ? 0 : bottom - top + 1; }
};

inline Box Find(const SDL_Surface& s, const std::function<bool(Rgba)>& match) {
    // Starts inside out, so the first match sets all four edges. Without a match right stays -1
    // and the default empty box is returned.
    Box box{s.w, s.h, -1, -1};
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            if (match(At(s, x, y))) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box.right < 0 ? Box{} : box;
}

// Any pixel brighter than a black background.
inline bool Ink(Rgba p) {
    return p.r + p.g + p.b > 3 * 60;
}

}  // namespace test_pixels
