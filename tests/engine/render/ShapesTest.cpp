#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/SoftwareRenderer.h"
#include "tests/engine/render/PixelProbe.h"

// Shapes drawn by the software renderer at 1080x1920, where one reference
// unit is one pixel and canvas (x, y) is pixel (540 + x, 960 - y).
namespace engine {
namespace {

using test_pixels::At;
using test_pixels::Box;
using test_pixels::Count;
using test_pixels::Find;
using test_pixels::Rgba;

class ShapesTest : public ::testing::Test {
protected:
    ShapesTest() : renderer_(1080, 1920) { renderer_.BeginFrame(Color::Black()); }

    const SDL_Surface& Pixels() { return renderer_.Pixels(); }
    // Covered area in pixels, partly covered edge pixels counted by their share.
    double Coverage() {
        const SDL_Surface& s = Pixels();
        double sum = 0;
        for (int y = 0; y < s.h; ++y) {
            for (int x = 0; x < s.w; ++x) {
                sum += At(s, x, y).r / 255.0;
            }
        }
        return sum;
    }
    Rgba AtCanvas(Vec2 p) {
        return At(Pixels(), 540 + static_cast<int>(p.x), 960 - static_cast<int>(p.y));
    }
    Box Lit() {
        return Find(Pixels(), [](Rgba p) { return p.r > 127; });
    }

    SoftwareRenderer renderer_;
};

TEST_F(ShapesTest, RectanglesLandWhereTheirQuadSays) {
    const struct {
        const char* name;
        Quad quad;
        Box expected;
    } cases[] = {
        {"centred pivot", {{100, 200}, {200, 100}}, {540, 710, 739, 809}},
        {"lower-left pivot", {{100, 200}, {200, 100}, {0, 0}}, {640, 660, 839, 759}},
        {"scaled", {{0, 0}, {100, 100}, {0.5f, 0.5f}, 0, {2, 1}}, {440, 910, 639, 1009}},
        {"rotated a quarter turn counter-clockwise about its corner",
         {{0, 0}, {200, 100}, {0, 0}, 90},
         {440, 760, 539, 959}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer_.BeginFrame(Color::Black());
        renderer_.FillRect(c.quad, Color::White());
        const Box box = Lit();
        EXPECT_NEAR(box.left, c.expected.left, 1);
        EXPECT_NEAR(box.top, c.expected.top, 1);
        EXPECT_NEAR(box.right, c.expected.right, 1);
        EXPECT_NEAR(box.bottom, c.expected.bottom, 1);
    }
}

TEST_F(ShapesTest, RoundedRectangleLosesItsCorners) {
    renderer_.FillRect({{0, 0}, {200, 200}}, Color::White(), 50);
    const double expected = 200.0 * 200.0 - (4 - kPi) * 50.0 * 50.0;
    EXPECT_NEAR(Coverage(), expected, expected * 0.01);
    EXPECT_EQ(AtCanvas({-98, 98}).r, 0);    // the corner is cut away
    EXPECT_EQ(AtCanvas({0, 98}).r, 255);    // the edge between corners is not
    EXPECT_EQ(AtCanvas({-80, 80}).r, 255);  // inside the corner's arc
}

TEST_F(ShapesTest, TranslucentColourBlendsOverWhatIsBelow) {
    renderer_.FillRect({{0, 0}, {100, 100}}, Color{1, 1, 1, 0.5f});
    const Rgba p = AtCanvas({0, 0});
    EXPECT_NEAR(p.r, 128, 2);
}

TEST_F(ShapesTest, RadialDiscCoversItsShareClockwiseFromTheTop) {
    const Quad disc{{0, 0}, {400, 400}};
    const double full = kPi * 200.0 * 200.0;
    const struct {
        float amount;
        double upperRight, lowerRight, lowerLeft, upperLeft;  // share of each quadrant lit
    } cases[] = {
        {0, 0, 0, 0, 0},
        {0.25f, 1, 0, 0, 0},
        {0.5f, 1, 1, 0, 0},
        {1, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        renderer_.BeginFrame(Color::Black());
        renderer_.DrawRadialFill(Sprite{}, disc, Color::White(), c.amount);
        EXPECT_NEAR(Coverage(), full * c.amount, full * 0.01 + 1);
        const auto lit = [&](int dx, int dy) {  // probe the middle of a quadrant
            return AtCanvas({100.0f * dx, 100.0f * dy}).r > 127 ? 1.0 : 0.0;
        };
        EXPECT_EQ(lit(1, 1), c.upperRight);
        EXPECT_EQ(lit(1, -1), c.lowerRight);
        EXPECT_EQ(lit(-1, -1), c.lowerLeft);
        EXPECT_EQ(lit(-1, 1), c.upperLeft);
    }
}

TEST_F(ShapesTest, RadialSpriteSweepsTheRectangleNotADisc) {
    // The fixture is red on its left half and blue on its right, drawn 400x200.
    const Sprite sprite = Sprite::Load(QUOREL_RENDER_FIXTURES "/halves.svg");
    ASSERT_TRUE(sprite.IsValid());
    const Quad quad{{0, 0}, {400, 200}};
    const struct {
        float amount;
        double blue;
        double red;
    } cases[] = {
        {0.125f, 10000, 0},  // the hand turns on the unit square: an eighth reaches the corner
        {0.25f, 20000, 0},  {0.5f, 40000, 0}, {0.75f, 40000, 20000}, {1, 40000, 40000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        renderer_.BeginFrame(Color::Black());
        renderer_.DrawRadialFill(sprite, quad, Color::White(), c.amount);
        const int blue = Count(Pixels(), [](Rgba p) { return p.b > 127; });
        const int red = Count(Pixels(), [](Rgba p) { return p.r > 127; });
        EXPECT_NEAR(blue, c.blue, c.blue * 0.01 + 200);
        EXPECT_NEAR(red, c.red, c.red * 0.01 + 200);
    }
}

TEST_F(ShapesTest, ThickLineCoversItsLengthTimesWidthPlusRoundEnds) {
    const double expected = 600.0 * 40.0 + kPi * 20.0 * 20.0;
    // Off-pixel positions too: the strokes' triangles must meet without a seam.
    const struct {
        const char* name;
        Vec2 from;
        Vec2 to;
    } cases[] = {
        {"horizontal", {-300, 0}, {300, 0}},
        {"vertical, half a pixel off", {0.5f, -300.5f}, {0.5f, 299.5f}},
        {"diagonal", {-212.13f, -212.13f}, {212.13f, 212.13f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer_.BeginFrame(Color::Black());
        const std::vector<Vec2> line{c.from, c.to};
        renderer_.DrawPolyline(line, 40, Color::White());
        EXPECT_NEAR(Coverage(), expected, expected * 0.01);
        const Vec2 along = (c.to - c.from) / Vec2::Distance(c.from, c.to);
        const Vec2 across{-along.y, along.x};
        for (float t = -290; t <= 290; t += 1) {  // the middle of the stroke is solid
            ASSERT_EQ(AtCanvas(Vec2::Lerp(c.from, c.to, 0.5f) + along * t).r, 255) << t;
        }
        EXPECT_EQ(AtCanvas(c.to + along * 10).r, 255);  // the round end reaches past the point
        EXPECT_EQ(AtCanvas(Vec2::Lerp(c.from, c.to, 0.5f) + across * 25).r, 0);
    }
}

TEST_F(ShapesTest, PolylineJoinsAreRound) {
    const std::vector<Vec2> corner{{-300, 0}, {0, 0}, {0, 300}};
    renderer_.DrawPolyline(corner, 40, Color::White());
    // Union of both strokes, the quarter disc outside the corner and the two round ends.
    const double expected =
        2 * 300.0 * 40.0 - 20.0 * 20.0 + kPi * 20.0 * 20.0 / 4 + kPi * 20.0 * 20.0;
    EXPECT_NEAR(Coverage(), expected, expected * 0.01);
    EXPECT_EQ(AtCanvas({11, -11}).r, 255);  // within the join's radius
    EXPECT_EQ(AtCanvas({18, -18}).r, 0);    // where a mitred corner would be
}

TEST_F(ShapesTest, CircleCoversPiRSquared) {
    renderer_.DrawCircle({0, 0}, 100, Color::White());
    EXPECT_NEAR(Coverage(), kPi * 100 * 100, kPi * 100 * 100 * 0.01);
}

TEST_F(ShapesTest, ClipsNestAndLimitDrawing) {
    const Quad everything{{0, 0}, {3000, 3000}};
    renderer_.PushClip({-100, -100, 200, 200});
    renderer_.FillRect(everything, Color::White());
    EXPECT_EQ(Count(Pixels(), [](Rgba p) { return p.r > 0; }), 200 * 200);
    renderer_.PopClip();

    renderer_.BeginFrame(Color::Black());
    renderer_.PushClip({-100, -100, 200, 200});
    renderer_.PushClip({0, 0, 500, 500});  // only its overlap with the outer clip counts
    renderer_.FillRect(everything, Color::White());
    EXPECT_EQ(Count(Pixels(), [](Rgba p) { return p.r > 0; }), 100 * 100);
    renderer_.PopClip();
    renderer_.PopClip();

    renderer_.BeginFrame(Color::Black());
    renderer_.PushClip({2000, 2000, 10, 10});  // off the canvas: nothing may show
    renderer_.FillRect(everything, Color::White());
    renderer_.DrawCircle({0, 0}, 100, Color::White());
    EXPECT_EQ(Count(Pixels(), [](Rgba p) { return p.r > 0; }), 0);
    renderer_.PopClip();
    renderer_.FillRect({{0, 0}, {10, 10}}, Color::White());
    EXPECT_EQ(Count(Pixels(), [](Rgba p) { return p.r > 0; }), 100);
}

TEST(SoftwareRendererTest, LetterboxesAnOutputOfAnotherShape) {
    SoftwareRenderer renderer(1000, 1000);
    renderer.BeginFrame(Color::White());
    renderer.FillRect({{0, 0}, {5000, 5000}}, Color{1, 0, 0, 1});  // larger than the canvas
    const SDL_Surface& pixels = renderer.Pixels();
    EXPECT_EQ(At(pixels, 100, 500).r, 0);  // bar
    EXPECT_EQ(At(pixels, 500, 500).r, 255);
    const Box canvas = Find(pixels, [](Rgba p) { return p.r > 0; });
    EXPECT_NEAR(canvas.Width(), 1080 * 1000 / 1920.0, 1.5);
    EXPECT_EQ(canvas.Height(), 1000);
}

}  // namespace
}  // namespace engine
