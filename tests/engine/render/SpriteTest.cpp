#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/PixelProbe.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using test_pixels::At;
using test_pixels::Rgba;

const std::string kHalves = QUOREL_RENDER_FIXTURES "/halves.svg";

using engine::testing::TempFolder;

// Writes a file into the folder; its path as Sprite::Load takes it.
std::string Write(const TempFolder& dir, const std::string& name, const std::string& content) {
    const std::string file = (dir.path() / name).string();
    std::ofstream(file) << content;
    return file;
}

TEST(SpriteTest, NativeSizeComesFromTheViewBox) {
    const TempFolder dir;
    const struct {
        const char* name;
        std::string svg;
        Vec2 size;
    } cases[] = {
        {"viewBox and size",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50"/>)",
         {100, 50}},
        {"viewBox wins over size",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="48px" height="48px" viewBox="0 0 24 24"/>)",
         {24, 24}},
        {"size only",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="60"/>)",
         {30, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Sprite sprite = Sprite::Load(Write(dir, "s.svg", c.svg));
        ASSERT_TRUE(sprite.IsValid());
        EXPECT_EQ(sprite.NativeSize(), c.size);
        EXPECT_EQ(sprite.Pivot(), (Vec2{0.5f, 0.5f}));
    }
}

TEST(SpriteTest, UnreadableFilesGiveAnEmptySpriteAndALogLine) {
    const TempFolder dir;
    LogCapture log;
    Log::SetStandardErrorEnabled(false);
    const std::string files[] = {
        (dir.path() / "missing.svg").string(),
        Write(dir, "nosize.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)"),
        Write(dir, "broken.svg", "<svg"),
        Write(dir, "broken.png", "not a png"),
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        log.Clear();
        const Sprite sprite = Sprite::Load(file);
        EXPECT_FALSE(sprite.IsValid());
        EXPECT_EQ(sprite.NativeSize(), (Vec2{}));
        EXPECT_TRUE(log.ContainsAt(LogLevel::Error, file));
    }
    Log::SetStandardErrorEnabled(true);
}

TEST(SpriteTest, SvgIsRasterisedPerSizeBucketAndReused) {
    SoftwareRenderer renderer(1080, 1920);
    const Sprite sprite = Sprite::Load(kHalves);
    TextureCache& cache = renderer.Textures();

    renderer.BeginFrame();
    renderer.DrawSprite(sprite, {{0, 0}, {200, 100}});
    EXPECT_EQ(cache.Rasterisations(), 1);
    const TextureHandle texture = cache.Get(sprite, {200, 100});
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 256);  // the bucket at or above the drawn size
    EXPECT_EQ(texture->Height(), 128);

    renderer.BeginFrame();
    renderer.DrawSprite(sprite, {{0, 0}, {200, 100}});
    renderer.DrawSprite(Sprite::Load(kHalves), {{0, 0}, {100, 50}, {0.5f, 0.5f}, 0, {2.1f, 2.1f}});
    EXPECT_EQ(cache.Rasterisations(), 1) << "same file, same bucket";

    renderer.DrawSprite(sprite, {{0, 0}, {400, 200}});
    EXPECT_EQ(cache.Rasterisations(), 2);
    EXPECT_EQ(cache.Size(), 2u);

    // Half the output pixels: the same canvas size needs a smaller raster.
    SoftwareRenderer small(540, 960);
    small.BeginFrame();
    small.DrawSprite(sprite, {{0, 0}, {200, 100}});
    EXPECT_EQ(small.Textures().Get(sprite, {100, 50})->Width(), 128);
}

TEST(SpriteTest, BucketsStepByAboutTheSquareRootOfTwo) {
    const struct {
        float pixels;
        int bucket;
    } cases[] = {{0, 8}, {8, 8}, {8.5f, 11}, {100, 128}, {129, 181}, {1000, 1024}, {9000, 4096}};
    for (const auto& c : cases) {
        EXPECT_EQ(TextureCache::BucketFor(c.pixels), c.bucket) << c.pixels;
    }
}

TEST(SpriteTest, LargeSvgStaysSharp) {
    SoftwareRenderer renderer(1080, 1920);
    renderer.BeginFrame();
    renderer.DrawSprite(Sprite::Load(kHalves), {{0, 0}, {1000, 500}});
    const SDL_Surface& pixels = renderer.Pixels();
    // Rasterised near 1000 px wide, not stretched from 100: the colours meet within a few pixels.
    const Rgba left = At(pixels, 540 - 4, 960);
    const Rgba right = At(pixels, 540 + 4, 960);
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 15);
    EXPECT_GT(right.b, 240);
    EXPECT_LT(right.r, 15);
}

TEST(SpriteTest, QuadTransformsPlaceTheImage) {
    // The fixture is red on its left half and blue on its right.
    const Sprite sprite = Sprite::Load(kHalves);
    SoftwareRenderer renderer(1080, 1920);
    enum Expect { kRed, kBlue, kNone };
    const struct {
        const char* name;
        Quad quad;
        Vec2 probeA;
        Expect a;
        Vec2 probeB;
        Expect b;
    } cases[] = {
        {"plain", {{0, 0}, {200, 100}}, {-50, 0}, kRed, {50, 0}, kBlue},
        {"mirrored",
         {{0, 0}, {200, 100}, {0.5f, 0.5f}, 0, {-1, 1}},
         {-50, 0},
         kBlue,
         {50, 0},
         kRed},
        {"quarter turn counter-clockwise",
         {{0, 0}, {200, 100}, {0.5f, 0.5f}, 90},
         {0, -50},
         kRed,
         {0, 50},
         kBlue},
        {"pivot at the lower-left corner",
         {{0, 0}, {200, 100}, {0, 0}},
         {50, 50},
         kRed,
         {-50, 50},
         kNone},
        {"upside down about the bottom edge",
         {{0, 0}, {200, 100}, {0.5f, 0}, 0, {1, -1}},
         {-50, -50},
         kRed,
         {50, 50},
         kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.BeginFrame(Color::Black());
        renderer.DrawSprite(sprite, c.quad);
        const SDL_Surface& pixels = renderer.Pixels();
        for (const auto& [probe, expect] : {std::pair{c.probeA, c.a}, std::pair{c.probeB, c.b}}) {
            const Rgba p =
                At(pixels, 540 + static_cast<int>(probe.x), 960 - static_cast<int>(probe.y));
            EXPECT_EQ(p.r > 200, expect == kRed) << probe.x << "," << probe.y;
            EXPECT_EQ(p.b > 200, expect == kBlue) << probe.x << "," << probe.y;
        }
    }
}

TEST(SpriteTest, TintMultipliesColourAndAlpha) {
    const Sprite sprite = Sprite::Load(kHalves);
    SoftwareRenderer renderer(1080, 1920);
    renderer.BeginFrame(Color::Black());
    renderer.DrawSprite(sprite, {{0, 0}, {200, 100}}, Color{1, 0, 0, 0.5f});
    const SDL_Surface& pixels = renderer.Pixels();
    EXPECT_NEAR(At(pixels, 490, 960).r, 128, 3);  // red half at half strength
    EXPECT_EQ(At(pixels, 590, 960).b, 0);         // blue times red tint is black
}

TEST(SpriteTest, PngFramesRoundTrip) {
    const TempFolder dir;
    const std::string file = (dir.path() / "frame.png").string();
    {
        SoftwareRenderer renderer(108, 192);
        renderer.BeginFrame(Color{0, 1, 0, 1});
        ASSERT_TRUE(renderer.SavePng(file));
    }
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    const Sprite png = Sprite::Load(file);
    ASSERT_TRUE(png.IsValid());
    EXPECT_EQ(png.NativeSize(), (Vec2{108, 192}));

    SoftwareRenderer renderer(1080, 1920);
    renderer.BeginFrame(Color::Black());
    renderer.DrawSprite(png, {{0, 0}, {216, 384}});
    EXPECT_GT(At(renderer.Pixels(), 540, 960).g, 250);
    EXPECT_EQ(renderer.Textures().Get(png, {1, 1})->Width(), 108) << "a bitmap keeps its size";
}

TEST(SpriteTest, TexturesOutlivingTheirRendererAreInert) {
    TextureHandle texture;
    {
        SoftwareRenderer renderer(64, 64);
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        texture = renderer.CreateTexture(*pixels);
        SDL_FreeSurface(pixels);
        ASSERT_TRUE(texture);
        EXPECT_NE(texture->Native(), nullptr);
    }
    EXPECT_EQ(texture->Native(), nullptr);
    texture.reset();  // must not free what SDL already freed
}

}  // namespace
}  // namespace engine
