/*
 * Opens a real window on a dummy driver and checks that the canvas mapping follows the window's
 * size.
 */
#include "engine/render/SdlWindowRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

// SDL's dummy video driver gives a real window surface without a display.
class WindowRendererTest : public ::testing::Test {
protected:
    // Must be set before Create, as SDL reads it when its video part starts.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(WindowRendererTest, ScalesTheCanvasToTheWindowAndFollowsResizes) {
    auto renderer = SdlWindowRenderer::Create();
    ASSERT_TRUE(renderer);
    renderer->BeginFrame();
    EXPECT_FLOAT_EQ(renderer->View().Scale(), 0.5f);  // the default 540x960 window
    renderer->EndFrame();

    SDL_SetWindowSize(renderer->Window(), 1000, 1000);
    // The new size is picked up here, at the start of a frame.
    renderer->BeginFrame();
    EXPECT_NEAR(renderer->View().Scale(), 1000 / 1920.0f, 1e-4f);
    EXPECT_NEAR(renderer->View().CanvasOrigin().x, 218.75f, 0.01f);
    const Vec2 centre = renderer->WindowToCanvas({500, 500});
    EXPECT_NEAR(centre.x, 0, 0.01f);
    EXPECT_NEAR(centre.y, 0, 0.01f);
    const Vec2 top = renderer->WindowToCanvas({500, 0});
    // The centre is 500 pixels below the top edge, and 500 / (1000 / 1920) is 960.
    EXPECT_NEAR(top.y, 960, 0.01f);
    renderer->FillRect({{0, 0}, {100, 100}}, Color::White());
    renderer->EndFrame();
}

}  // namespace
}  // namespace engine
