#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SoftwareRenderer.h"
#include "tests/engine/render/PixelProbe.h"
#include "tests/support/TempFolder.h"

// The software renderer's short cuts: rounded rectangles filled as whole
// rectangles plus corners, and sprites blitted from copies kept at their drawn
// size. They must land what SDL's own paths land.
namespace engine {
namespace {

using test_pixels::At;
using test_pixels::Rgba;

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
        const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
        const float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
        const float scale = renderer.View().Scale();
        // Two pixels in from the feathered edge, the corners' arcs included.
        const float rx = c.radius * std::abs(c.quad.scale.x) * scale - 2;
        const float ry = c.radius * std::abs(c.quad.scale.y) * scale - 2;
        const SDL_Surface& pixels = renderer.Pixels();
        std::optional<Rgba> inside;
        int checked = 0;
        for (int y = static_cast<int>(top) + 2; y < static_cast<int>(bottom) - 2; ++y) {
            for (int x = static_cast<int>(left) + 2; x < static_cast<int>(right) - 2; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                const float dx = std::max({left + rx + 2 - px, px - (right - rx - 2), 0.0f});
                const float dy = std::max({top + ry + 2 - py, py - (bottom - ry - 2), 0.0f});
                if ((dx / rx) * (dx / rx) + (dy / ry) * (dy / ry) > 1) {
                    continue;
                }
                const Rgba p = At(pixels, x, y);
                if (!inside) {
                    inside = p;
                }
                ++checked;
                ASSERT_TRUE(Same(p, *inside)) << "pixel " << x << "," << y;
            }
        }
        ASSERT_GT(checked, 0);
        EXPECT_GT(inside->r, 0x60);  // drawn over the dark background
    }
}

class SoftwareSpriteTest : public ::testing::Test {
protected:
    SoftwareSpriteTest() {
        // Opaque on the right; on the left translucent, with soft round edges.
        const std::string file = (dir_.path() / "soft.svg").string();
        std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">
            <circle cx="25" cy="25" r="24" fill="#ffcc00" fill-opacity="0.7"/>
            <rect x="50" y="0" width="50" height="50" fill="#00ff00"/></svg>)";
        soft_ = Sprite::Load(file);
        opaque_ = Sprite::Load(QUOREL_RENDER_FIXTURES "/halves.svg");
    }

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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareRenderer renderer(1080, 1920);
        std::vector<std::vector<std::uint32_t>> frames;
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

TEST_F(SoftwareSpriteTest, TransparentPartsOfAnUntintedSpriteShowWhatIsBelow) {
    // An opaque sprite is copied without blending; this one is not opaque.
    SoftwareRenderer renderer(1080, 1920);
    for (const Vec2 size : {Vec2{100, 50}, Vec2{300, 150}}) {
        SCOPED_TRACE(size.x);
        for (int frame = 0; frame < 2; ++frame) {
            renderer.BeginFrame(Color{1, 0, 0, 1});
            renderer.DrawSprite(soft_, {{0, 0}, size});
        }
        const SDL_Surface& pixels = renderer.Pixels();
        const Rgba corner = At(pixels, 540 - static_cast<int>(size.x / 2) + 1,
                               960 - static_cast<int>(size.y / 2) + 1);
        EXPECT_TRUE(Same(corner, {255, 0, 0, 255}));  // outside the circle
        const Rgba right = At(pixels, 540 + static_cast<int>(size.x / 4), 960);
        EXPECT_TRUE(Same(right, {0, 255, 0, 255}));
    }
}

}  // namespace
}  // namespace engine
