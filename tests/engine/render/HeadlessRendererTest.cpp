/*
 * Checks the renderer that counts draw calls and produces no pixels: its statistics by kind, the
 * textures it creates, and how it copes with clips that are pushed and popped out of balance.
 * Statistics can still be read after EndFrame and start from zero at the next BeginFrame.
 */
#include "engine/render/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

TEST(HeadlessRendererTest, CountsEveryDrawCallByKindPerFrame) {
    HeadlessRenderer renderer;
    EXPECT_FALSE(renderer.ProducesPixels());
    const Quad quad{{0, 0}, {100, 100}};
    const std::vector<Vec2> line{{0, 0}, {100, 0}};

    renderer.BeginFrame();
    renderer.DrawSprite(Sprite::Load(QUOREL_RENDER_FIXTURES "/halves.svg"), quad);
    renderer.DrawSprite(Sprite{}, quad);  // empty: counted, draws nothing
    renderer.DrawTexture(nullptr, quad);
    renderer.FillRect(quad, Color::White());
    renderer.FillRect(quad, Color::White(), 10);
    renderer.DrawRadialFill(Sprite{}, quad, Color::White(), 0.5f);
    renderer.DrawPolyline(line, 4, Color::White());
    renderer.DrawCircle({0, 0}, 5, Color::White());
    renderer.EndFrame();

    // Empty sprites, a null texture and a rounded rectangle count like any other call, so the
    // total is 2 + 1 + 2 + 1 + 1 + 1 = 8.
    const DrawStats& stats = renderer.Stats();
    EXPECT_EQ(stats.sprites, 2);
    EXPECT_EQ(stats.textures, 1);
    EXPECT_EQ(stats.rects, 2);
    EXPECT_EQ(stats.radialFills, 1);
    EXPECT_EQ(stats.polylines, 1);
    EXPECT_EQ(stats.circles, 1);
    EXPECT_EQ(stats.Total(), 8);

    renderer.BeginFrame();
    EXPECT_EQ(renderer.Stats().Total(), 0);
}

TEST(HeadlessRendererTest, TexturesKeepTheirSize) {
    HeadlessRenderer renderer;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    const TextureHandle texture = renderer.CreateTexture(*pixels);
    // The surface is freed before the texture is examined, so the texture must not depend on it
    // for its size.
    SDL_FreeSurface(pixels);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 30);
    EXPECT_EQ(texture->Height(), 20);
    EXPECT_EQ(texture->Native(), nullptr);
}

TEST(HeadlessRendererTest, UnbalancedClipsAreReportedAndRecovered) {
    LogCapture log;
    // This switch is static and outlasts the test, so the last line turns it on again. The checks
    // between are EXPECTs, which do not return early on failure.
    Log::SetStandardErrorEnabled(false);
    HeadlessRenderer renderer;
    renderer.BeginFrame();
    renderer.PopClip();
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "PopClip"));

    renderer.PushClip({0, 0, 10, 10});
    renderer.EndFrame();
    renderer.BeginFrame();  // the stale clip is dropped, with a warning
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "PopClip"));
    Log::SetStandardErrorEnabled(true);
}

}  // namespace
}  // namespace engine
