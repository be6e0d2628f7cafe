/*
 * Checks the mapping between a fixed canvas and an output of arbitrary size: one uniform scale
 * fits the canvas whole, and the leftover space is split evenly on both sides. Points are sent
 * from canvas to pixels and back, so the two directions must agree.
 */
#include "engine/render/Viewport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

struct FitCase {
    int width;
    int height;
    float scale;
    Vec2 origin;
};

// The smaller of the two side ratios wins. For 1000x1000 that is 1000 / 1920, which makes the
// canvas 562.5 pixels wide and leaves (1000 - 562.5) / 2 = 218.75 on each side.
TEST(ViewportTest, FitsTheCanvasWholeAndCentresIt) {
    const FitCase cases[] = {
        {1080, 1920, 1.0f, {0, 0}},                  // exact
        {540, 960, 0.5f, {0, 0}},                    // same shape, smaller
        {1000, 1000, 1000 / 1920.0f, {218.75f, 0}},  // bars left and right
        {1080, 3000, 1.0f, {0, 540}},                // bars above and below
    };
    for (const FitCase& c : cases) {
        const Viewport view(kReferenceResolution, c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_NEAR(view.Scale(), c.scale, 1e-5f);
        EXPECT_NEAR(view.CanvasOrigin().x, c.origin.x, 0.01f);
        EXPECT_NEAR(view.CanvasOrigin().y, c.origin.y, 0.01f);
    }
}

TEST(ViewportTest, CanvasIsYUpAroundItsCentre) {
    const Viewport view(kReferenceResolution, 540, 960);
    const struct {
        Vec2 canvas;
        Vec2 pixel;
    } cases[] = {
        {{0, 0}, {270, 480}},
        {{-540, 960}, {0, 0}},      // upper-left corner
        {{540, -960}, {540, 960}},  // lower-right corner
        {{100, 200}, {320, 380}},   // up on the canvas is up on the screen
    };
    // At scale 0.5, (100, 200) goes to (270 + 50, 480 - 100).
    for (const auto& c : cases) {
        const Vec2 pixel = view.ToPixels(c.canvas);
        EXPECT_NEAR(pixel.x, c.pixel.x, 1e-3f);
        EXPECT_NEAR(pixel.y, c.pixel.y, 1e-3f);
        const Vec2 back = view.ToCanvas(pixel);
        EXPECT_NEAR(back.x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(back.y, c.canvas.y, 1e-3f);
    }
}

TEST(ViewportTest, MinimisedOutputStaysInvertible) {
    // A plain fit would give scale 0, and dividing by it yields infinity or NaN.
    const Viewport view(kReferenceResolution, 0, 0);
    const Vec2 back = view.ToCanvas(view.ToPixels({10, 20}));
    EXPECT_TRUE(std::isfinite(back.x));
    EXPECT_TRUE(std::isfinite(back.y));
}

}  // namespace
}  // namespace engine
