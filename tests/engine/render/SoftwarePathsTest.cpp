/*
 * Holds the software renderer's short cuts to the pixels that the plain paths give. Rounded
 * rectangles are scanned for seams, solid blends are compared byte for byte with SDL's blit, and
 * sprites are drawn in several frames running, because a first draw and a later one take different
 * routes. Other tests look at when scaled copies are kept or dropped and when the clear may be
 * left out. The sprite tests share a fixture with one partly transparent and one opaque sprite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SolidFill.h"
#include "tests/engine/render/PixelProbe.h"
#include "tests/support/TempFolder.h"

// The software renderer's short cuts: rounded rectangles filled as whole
// rectangles plus corners, and sprites blitted from copies kept at their drawn
// size. They must land what SDL's own paths land.
namespace engine {
namespace {

using test_pixels::At;
using test_pixels::Rgba;

// Copies row by row into a packed vector, leaving out any padding at the end of a row. The copy
// also keeps a frame's pixels after the renderer draws the next one into its surface.
std::vector<std::uint32_t> Snapshot(SoftwareRenderer& renderer) {
    const SDL_Surface& s = renderer.Pixels();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(s.w) * s.h);
    for (int y = 0; y < s.h; ++y) {
        std::memcpy(&pixels[static_cast<std::size_t>(y) * s.w],
                    static_cast<const unsigned char*>(s.pixels) + y * s.pitch, s.w * 4u);
    }
    return pixels;
}

bool Same(Rgba a, Rgba b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST(SoftwarePathsTest, TranslucentRoundedRectangleBlendsEvenlyWithoutSeams) {
    // A seam where the inside is cut into pieces would show as a line blended
    // twice or not at all.
    const struct {
        const char* name;
        int width, height;
        Quad quad;
        float radius;
        float alpha;
    } cases[] = {
        {"a panel", 1080, 1920, {{0, -300}, {940, 794}, {0.5f, 0}}, 40, 0.92f},
        {"off the pixel grid", 1080, 1920, {{13.3f, 7.7f}, {201.4f, 99.2f}}, 12.5f, 0.5f},
        {"mirrored and stretched",
         1080,
         1920,
         {{-100, 200}, {160, 80}, {0.3f, 0.2f}, 0, {-1.5f, 2}},
         20,
         0.6f},
        {"at half size", 540, 960, {{0, -300}, {940, 794}, {0.5f, 0}}, 40, 0.92f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareRenderer renderer(c.width, c.height);
        renderer.BeginFrame(Color::Hex(0x204060));
        renderer.FillRect(c.quad, {1, 0.9f, 0.8f, c.alpha}, c.radius);
        const Vec2 a = renderer.View().ToPixels(c.quad.PointAt({0, 0}));
        const Vec2 b = renderer.View().ToPixels(c.quad.PointAt({1, 1}));
        // The corners can come in either order: canvas y grows upwards while pixel y grows
        // downwards, and a negative scale swaps left and right.
        const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
        const float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
        const float scale = renderer.View().Scale();
        // Two pixels in from the feathered edge, the corners' arcs included.
        const float rx = c.radius * std::abs(c.quad.scale.x) * scale - 2;
        // The axes have separate radii because the scale stretches the arc into an ellipse. In the
        // mirrored case, at one pixel per unit, radius 20 with scale (-1.5, 2) gives 28 across and
        // 38 down.
        const float ry = c.radius * std::abs(c.quad.scale.y) * scale - 2;
        const SDL_Surface& pixels = renderer.Pixels();
        std::optional<Rgba> inside;
        int checked = 0;
        for (int y = static_cast<int>(top) + 2; y < static_cast<int>(bottom) - 2; ++y) {
            for (int x = static_cast<int>(left) + 2; x < static_cast<int>(right) - 2; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                // How far the pixel's centre lies beyond the centre of the nearest corner arc, or
                // 0 between the arcs. For the panel, left is 70 and the arc's centre is at 110, so
                // pixel 80 gives 110 - 80.5 = 29.5.
                const float dx = std::max({left + rx + 2 - px, px - (right - rx - 2), 0.0f});
                const float dy = std::max({top + ry + 2 - py, py - (bottom - ry - 2), 0.0f});
                // Outside the ellipse the pixel belongs to the cut-away corner or its soft edge,
                // where an even colour is not expected.
                if ((dx / rx) * (dx / rx) + (dy / ry) * (dy / ry) > 1) {
                    continue;
                }
                const Rgba p = At(pixels, x, y);
                // The first pixel accepted becomes the reference. The background is one flat
                // colour, so a pixel blended twice or not at all differs from it.
                if (!inside) {
                    inside = p;
                }
                ++checked;
                ASSERT_TRUE(Same(p, *inside)) << "pixel " << x << "," << y;
            }
        }
        // Stops the test if the scan accepted nothing, since inside would then be empty and must
        // not be read below.
        ASSERT_GT(checked, 0);
        // The background's red is 0x20. A rectangle that was not drawn at all would also look
        // even, and is caught here.
        EXPECT_GT(inside->r, 0x60);  // drawn over the dark background
    }
}

TEST(SoftwarePathsTest, ASolidBlendLandsWhatSdlsBlitOfThatColourLands) {
    // Over every value of every channel, for colours of several alphas.
    SurfacePtr background = MakeSurface(256, 4);
    SurfacePtr blended = MakeSurface(256, 4);
    for (int x = 0; x < 256; ++x) {
        for (int y = 0; y < 4; ++y) {
            const Uint32 v = static_cast<Uint32>(x);
            // Alpha rises from 0 to 255 along a row while blue falls. The factors 7 and 13 are
            // odd, so red and green also pass through all 256 values in each row.
            const Uint32 pixel = (v << 24) | (((v * 7 + y * 61) & 0xff) << 16) |
                                 (((v * 13 + y) & 0xff) << 8) | ((255 - v) & 0xff);
            static_cast<Uint32*>(background->pixels)[y * background->pitch / 4 + x] = pixel;
        }
    }
    // With blending on, the copies below would mix in what the target already holds, and both
    // targets have to start from the same bytes.
    SDL_SetSurfaceBlendMode(background.get(), SDL_BLENDMODE_NONE);  // copied as they are
    // The alphas 1, 64, 127, 128 and 254 take in both ends and the middle of the translucent
    // range.
    for (const Uint32 colour : {0x01336699u, 0x7f336699u, 0x80ffffffu, 0xfe00ff10u, 0x40000000u}) {
        SCOPED_TRACE(colour);
        SDL_BlitSurface(background.get(), nullptr, blended.get(), nullptr);
        SurfacePtr solid = MakeSurface(256, 4);
        // SDL_FillRect stores the colour with its alpha and does not blend. The blending is done
        // by the blit of this surface onto the reference.
        SDL_FillRect(solid.get(), nullptr, colour);
        SDL_SetSurfaceBlendMode(solid.get(), SDL_BLENDMODE_BLEND);
        SurfacePtr reference = MakeSurface(256, 4);
        SDL_BlitSurface(background.get(), nullptr, reference.get(), nullptr);
        SDL_BlitSurface(solid.get(), nullptr, reference.get(), nullptr);
        BlendSolid(*blended, {0, 0, 256, 4}, colour);
        // Compares four rows of 1024 bytes as one block of 4096, which relies on rows without
        // padding.
        EXPECT_EQ(std::memcmp(blended->pixels, reference->pixels, 256 * 4 * 4), 0);
    }
}

class SoftwareSpriteTest : public ::testing::Test {
protected:
    SoftwareSpriteTest() {
        // Opaque on the right; on the left translucent, with soft round edges.
        const std::string file = (dir_.path() / "soft.svg").string();
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the sprite is loaded from it.
        std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">
            <circle cx="25" cy="25" r="24" fill="#ffcc00" fill-opacity="0.7"/>
            <rect x="50" y="0" width="50" height="50" fill="#00ff00"/></svg>)";
        soft_ = Sprite::Load(file);
        opaque_ = Sprite::Load(QUOREL_RENDER_FIXTURES "/halves.svg");
    }

    // Declared before the sprites and so destroyed after them, which keeps the file in place as
    // long as they exist.
    engine::testing::TempFolder dir_;
    Sprite soft_;
    Sprite opaque_;
};

TEST_F(SoftwareSpriteTest, ASpriteLandsTheSamePixelsEveryFrame) {
    // The first frame a size is drawn SDL stretches the sprite itself; later
    // frames blit a copy kept at that size. Neither may show.
    const Rect everywhere{-540, -960, 1080, 1920};
    const struct {
        const char* name;
        bool opaque;
        Quad quad;
        Color tint;
        Rect clip;
    } cases[] = {
        {"stretched", false, {{-100.4f, 50.6f}, {137, 61}}, Color::White(), everywhere},
        {"stretched, opaque", true, {{-100.4f, 50.6f}, {137, 61}}, Color::White(), everywhere},
        {"tinted", false, {{20, -30}, {173.5f, 80}}, {1, 0.5f, 0.5f, 0.8f}, everywhere},
        {"cut by a clip", false, {{-100, 50}, {137, 61}}, Color::White(), {-150, 30, 80, 100}},
        {"cut by the output's edge", false, {{520, 0}, {137, 61}}, Color::White(), everywhere},
        {"mirrored",
         false,
         {{0, 0}, {137, 61}, {0.5f, 0.5f}, 0, {-1, 1}},
         Color::White(),
         everywhere},
        {"turned", false, {{0, 0}, {137, 61}, {0.2f, 0.5f}, 17}, {1, 1, 1, 0.9f}, everywhere},
        {"turned and tinted, off whole pixels",
         false,
         {{-33.7f, 81.2f}, {97.3f, 169.6f}, {0.5f, 0.5f}, -23.5f},
         {0.3f, 0.6f, 1, 0.8f},
         everywhere},
        {"turned, opaque",
         true,
         {{10, 10}, {137, 61}, {0.5f, 0.5f}, 41},
         Color::White(),
         everywhere},
        {"turned a quarter",
         false,
         {{10, 10}, {137, 61}, {0.5f, 0.5f}, 90},
         Color::White(),
         everywhere},
        {"turned and mirrored",
         false,
         {{0, 0}, {137, 61}, {0.3f, 0.7f}, 200, {-1, 1}},
         Color::White(),
         everywhere},
        {"turned, cut by a clip",
         false,
         {{-100, 50}, {137, 61}, {0.5f, 0.5f}, 30},
         Color::White(),
         {-150, 30, 80, 100}},
        {"turned, cut by the output's edge",
         false,
         {{530, 0}, {137, 61}, {0.5f, 0.5f}, 12},
         Color::White(),
         everywhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareRenderer renderer(1080, 1920);
        std::vector<std::vector<std::uint32_t>> frames;
        // One renderer draws all three frames, because what it keeps between them is under test. A
        // fresh renderer for each frame would only repeat the first draw.
        for (int frame = 0; frame < 3; ++frame) {
            renderer.BeginFrame(Color::Hex(0x336699));
            renderer.FillRect({{0, 0}, {600, 400}}, {1, 1, 1, 0.5f});
            renderer.PushClip(c.clip);
            renderer.DrawSprite(c.opaque ? opaque_ : soft_, c.quad, c.tint);
            renderer.PopClip();
            frames.push_back(Snapshot(renderer));
        }
        EXPECT_TRUE(frames[0] == frames[1]);
        EXPECT_TRUE(frames[1] == frames[2]);
    }
}

TEST_F(SoftwareSpriteTest, CopiesAreKeptOnlyForSizesDrawnInFramesRunning) {
    SoftwareRenderer renderer(1080, 1920);
    // Draws one frame and returns the number of copies held while that frame is still open. A size
    // needs two frames in a row to gain a copy, so the change from 137 through 150 to 163 adds
    // none until 163 repeats.
    const auto frame = [&](float width) {
        renderer.BeginFrame();
        renderer.DrawSprite(soft_, {{0, 0}, {width, 61}});
        return renderer.ScaledCopies().Size();
    };
    EXPECT_EQ(frame(137), 0u);  // a new size
    EXPECT_EQ(frame(137), 1u);  // the same again: kept
    EXPECT_EQ(frame(150), 1u);  // as in a tween: the kept one has not been missed yet
    EXPECT_EQ(frame(163), 0u);  // dropped after a frame without it; 150 was seen once
    EXPECT_EQ(frame(163), 1u);
}

TEST_F(SoftwareSpriteTest, TheClearIsSkippedOnlyUnderAnOpaqueDrawOverTheWholeCanvas) {
    // Opaque full-canvas backgrounds replace every pixel of the clear; anything
    // less still shows the clear colour where it does not reach.
    const Color clear{0, 1, 0, 1};  // the sprite has no green
    const struct {
        const char* name;
        Quad quad;
        Color tint;
        bool clip;
        bool showsClear;
    } cases[] = {
        {"covering", {{0, 0}, {1080, 1920}}, Color::White(), false, false},
        {"a pixel short", {{10, 0}, {1080, 1920}}, Color::White(), false, true},
        {"translucent", {{0, 0}, {1080, 1920}}, {1, 1, 1, 0.5f}, false, true},
        {"under a clip", {{0, 0}, {1080, 1920}}, Color::White(), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // At a tenth of the canvas size, the shift of 10 units in the second case is exactly one
        // pixel.
        SoftwareRenderer renderer(108, 192);
        // Only the second frame is counted, when the renderer has already drawn this sprite at
        // this size once.
        for (int frame = 0; frame < 2; ++frame) {
            renderer.BeginFrame(clear);
            if (c.clip) {
                // The clip ends at x = 460, which leaves the right 80 units, 8 pixels here, to the
                // clear.
                renderer.PushClip({-540, -960, 1000, 1920});
            }
            renderer.DrawSprite(opaque_, c.quad, c.tint);
            if (c.clip) {
                renderer.PopClip();
            }
        }
        // Half of the clear's green is about 127, so the translucent case passes the threshold of
        // 100, while the sprite adds no green of its own.
        const int showing = test_pixels::Count(renderer.Pixels(), [](Rgba p) { return p.g > 100; });
        EXPECT_EQ(showing > 0, c.showsClear) << showing;
    }
}

TEST_F(SoftwareSpriteTest, TransparentPartsOfAnUntintedSpriteShowWhatIsBelow) {
    // An opaque sprite is copied without blending; this one is not opaque.
    SoftwareRenderer renderer(1080, 1920);
    // The first size equals the sprite's viewBox and the second is three times as large. The
    // pixels are read after the second frame of each.
    for (const Vec2 size : {Vec2{100, 50}, Vec2{300, 150}}) {
        SCOPED_TRACE(size.x);
        for (int frame = 0; frame < 2; ++frame) {
            renderer.BeginFrame(Color{1, 0, 0, 1});
            renderer.DrawSprite(soft_, {{0, 0}, size});
        }
        const SDL_Surface& pixels = renderer.Pixels();
        // One pixel in from the sprite's upper left corner, (491, 936) for the 100 by 50 size,
        // where the circle does not reach.
        const Rgba corner = At(pixels, 540 - static_cast<int>(size.x / 2) + 1,
                               960 - static_cast<int>(size.y / 2) + 1);
        EXPECT_TRUE(Same(corner, {255, 0, 0, 255}));  // outside the circle
        // A quarter of the width right of the centre is the middle of the opaque green half, so
        // none of the red clear may be mixed in.
        const Rgba right = At(pixels, 540 + static_cast<int>(size.x / 4), 960);
        EXPECT_TRUE(Same(right, {0, 255, 0, 255}));
    }
}

}  // namespace
}  // namespace engine
