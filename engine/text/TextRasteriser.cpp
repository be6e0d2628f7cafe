#include "engine/text/TextRasteriser.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/text/FontCache.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Straight-alpha "over" of one ARGB8888 surface onto another at (x, y): glyph
// boxes overlap at kerning and outlines, so a plain copy would cut pixels.
void BlendOver(SDL_Surface& target, const SDL_Surface& source, int x, int y) {
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(target.w, x + source.w);
    const int y1 = std::min(target.h, y + source.h);
    for (int ty = y0; ty < y1; ++ty) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(
            static_cast<const unsigned char*>(source.pixels) + (ty - y) * source.pitch);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(target.pixels) +
                                                     ty * target.pitch);
        for (int tx = x0; tx < x1; ++tx) {
            const std::uint32_t s = in[tx - x];
            const std::uint32_t sa = s >> 24;
            if (sa == 0) {
                continue;
            }
            const std::uint32_t d = out[tx];
            const std::uint32_t da = d >> 24;
            if (sa == 255 || da == 0) {
                out[tx] = s;
                continue;
            }
            // In units of 1/255^2: a = sa + da (1 - sa).
            const std::uint32_t keep = da * (255 - sa);
            const std::uint32_t a = sa * 255 + keep;
            auto channel = [&](int shift) {
                const std::uint32_t sc = (s >> shift) & 0xff;
                const std::uint32_t dc = (d >> shift) & 0xff;
                return ((sc * sa * 255 + dc * keep + a / 2) / a) << shift;
            };
            out[tx] = (((a + 127) / 255) << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

const std::string& FileOf(const FontFace& face, std::size_t index) {
    return index == 0 ? face.file : face.fallbacks[index - 1];
}

}  // namespace

SurfacePtr RasteriseText(FontCache& fonts, const TextLayout& layout, const TextStyle& style,
                         Color fill) {
    const int width = static_cast<int>(layout.size.x);
    const int height = static_cast<int>(layout.size.y);
    if (layout.lines.empty() || width <= 0 || height <= 0) {
        return nullptr;
    }
    SurfacePtr target = MakeSurface(width, height);
    if (!target) {
        return nullptr;
    }
    const int outline = layout.padding;
    // Ascents without outline: an outline changes what SDL_ttf reports, though
    // the glyphs keep their place in the (larger) outlined surface.
    std::map<TTF_Font*, int> ascents;
    auto plainAscent = [&](TTF_Font* font) {
        auto [it, added] = ascents.try_emplace(font, 0);
        if (added) {
            if (TTF_GetFontOutline(font) != 0) {
                TTF_SetFontOutline(font, 0);
            }
            it->second = TTF_FontAscent(font);
        }
        return it->second;
    };
    // Outlines first, under every fill, so one glyph's outline never covers its neighbour.
    for (const bool outlinePass : {true, false}) {
        if (outlinePass && outline == 0) {
            continue;
        }
        const SDL_Color color = ToSdl(outlinePass ? style.outlineColor : fill);
        for (const TextLine& line : layout.lines) {
            for (const TextSegment& segment : line.segments) {
                TTF_Font* font = fonts.Get(FileOf(style.font, segment.font), layout.pixelSize);
                if (!font || segment.text.empty()) {
                    continue;
                }
                const int ascent = plainAscent(font);
                PrepareFont(font, segment.rightToLeft);
                // Changing the outline empties the font's glyph cache: only when it differs.
                const int wanted = outlinePass ? outline : 0;
                if (TTF_GetFontOutline(font) != wanted) {
                    TTF_SetFontOutline(font, wanted);
                }
                SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, segment.text.c_str(), color));
                if (!glyphs) {
                    continue;
                }
                // Every font's baseline on the main file's.
                const float baseline = layout.ascent - static_cast<float>(ascent);
                const int shift = outlinePass ? outline : 0;
                BlendOver(*target, *glyphs,
                          outline + static_cast<int>(std::lround(segment.x)) - shift,
                          outline + static_cast<int>(std::lround(line.top + baseline)) - shift);
            }
        }
    }
    return target;
}

}  // namespace engine
