/*
 * Renders scenes in software and checks the result by probing single pixels, measuring the extent
 * of text, or comparing whole frames byte for byte. Most tests build objects through the fixture,
 * then call At, which draws the current state and reads one canvas point. Others drive a renderer
 * of their own, to count text rasterisations or presented frames, or to compare a reused renderer
 * with a new one. World objects pass through the fixture's camera, at 192 canvas units to a world
 * unit, so many probe points are world positions times 192.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleBurst.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene_view/LineRenderer.h"
#include "engine/scene_view/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/PixelProbe.h"
#include "tests/engine/ui/UiFixture.h"

// Frames drawn by the software renderer at 1080 x 1920: one canvas unit is
// one pixel, canvas point (x, y) is pixel (540 + x, 960 - y).
namespace engine {
namespace {

using test_pixels::Rgba;

constexpr Color kBackground = Color::Hex(0x102030);

class SceneRendererTest : public ::testing::Test, public ui_test::UiFixture {
protected:
    // The UI fixture is a base class, so its runtime is ready by the time this body creates the
    // camera in it.
    SceneRendererTest() {
        camera = &test.runtime()
                      .CreateObject("Camera")
                      .AddComponent<Camera2D>();  // 192 units a world unit
        camera->SetBackgroundColor(kBackground);
    }
    // Draws a new frame on each call, so a probe sees changes made since the last one. y is
    // flipped: canvas (0, 300) is pixel (540, 660). Points must stay on the surface: x from -540
    // to 539, y from -959 to 960.
    Rgba At(Vec2 canvasPoint) {
        const SDL_Surface& pixels = test.RenderFrame().Pixels();
        return test_pixels::At(pixels, static_cast<int>(540 + canvasPoint.x),
                               static_cast<int>(960 - canvasPoint.y));
    }
    // A horizontal bar in world units: 4 long and 0.5 thick, which is 768 x 96 on the canvas,
    // centred on x = 0.
    LineRenderer& Line(const std::string& name, float y, Color color, int order) {
        auto& line = test.runtime().CreateObject(name).AddComponent<LineRenderer>();
        line.SetPositions({{-2, y}, {2, y}});
        line.SetWidth(0.5f);
        line.SetColor(color);
        line.SetSortingOrder(order);
        return line;
    }

    // Not owned here; it belongs to the object made in the constructor.
    Camera2D* camera;
};

// Compares red, green and blue and ignores alpha. The cast cuts fractions off, 127.5 to 127, and
// the tolerance takes up such rounding; probes on sprites pass a wider one.
bool Near(Rgba p, Color c, int tolerance = 3) {
    return std::abs(p.r - static_cast<int>(c.r * 255)) <= tolerance &&
           std::abs(p.g - static_cast<int>(c.g * 255)) <= tolerance &&
           std::abs(p.b - static_cast<int>(c.b * 255)) <= tolerance;
}

TEST_F(SceneRendererTest, TheWorldDrawsBySortingOrderUnderEveryCanvas) {
    Line("made first, drawn last", 0, Color::Hex(0xff0000), 2);
    Line("made last, drawn first", 0, Color::Hex(0x00ff00), 1);
    Box("panel", {0, 300}, {200, 200}).GetComponent<Image>()->SetColor(Color::Hex(0x0000ff));
    // 300 / 192 puts the bar at canvas height 300, right behind the panel. Even order 99 must not
    // lift a world object over a canvas.
    Line("under the panel", 300.0f / 192, Color::Hex(0xffffff), 99);
    EXPECT_TRUE(Near(At({0, 0}), Color::Hex(0xff0000)));
    EXPECT_TRUE(Near(At({0, 300}), Color::Hex(0x0000ff)));
    EXPECT_TRUE(Near(At({500, -800}), kBackground));
    // The camera moves the world, not the canvas.
    camera->GetTransform().SetLocalPosition({0, 1});
    // The camera went up one world unit, so the bar at world y 0 now shows 192 canvas units lower.
    EXPECT_TRUE(Near(At({0, -192}), Color::Hex(0xff0000)));
    EXPECT_TRUE(Near(At({0, 300}), Color::Hex(0x0000ff)));
}

TEST_F(SceneRendererTest, ASpriteLandsOnItsRectangleThroughTheCamera) {
    GameObject& object = test.runtime().CreateObject("halves");
    // World x 0 to 2 becomes canvas x 0 to 384, with the colours meeting at 192. The probe at 100
    // is therefore in the left half, 300 in the right and -100 outside.
    object.GetTransform().SetLocalPosition({1, 0});
    object.GetTransform().SetSize({2, 1});
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite::Load(QUOREL_RENDER_FIXTURES "/halves.svg"));
    EXPECT_TRUE(Near(At({100, 0}), Color::Hex(0xff0000), 8));  // left half
    EXPECT_TRUE(Near(At({300, 0}), Color::Hex(0x0000ff), 8));
    EXPECT_TRUE(Near(At({-100, 0}), kBackground));
    sprite.SetFlip(true, false);
    EXPECT_TRUE(Near(At({100, 0}), Color::Hex(0x0000ff), 8));
}

TEST_F(SceneRendererTest, CanvasesDrawInSortOrderWithTheirGroupsAlpha) {
    // Made before the other box but with a higher sorting order, so creation order alone would
    // give the wrong picture. At x = 150 only the larger box is present.
    GameObject& top = NewCanvas("Top", 3);
    Box(top, "over", {0, 0}, {200, 200}, Color::Hex(0xff0000));
    Box("under", {0, 0}, {400, 400}, Color::Hex(0x00ff00));
    EXPECT_TRUE(Near(At({0, 0}), Color::Hex(0xff0000)));
    EXPECT_TRUE(Near(At({150, 0}), Color::Hex(0x00ff00)));

    // The group sits on the canvas object and must fade the box beneath it. Red at half alpha over
    // green leaves about 127.5 of each.
    top.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    const Rgba half = At({0, 0});
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_NEAR(half.g, 128, 3);
}

TEST_F(SceneRendererTest, ImagesFillClockwiseAndKeepTheirAspect) {
    // The dial's centre is (-300, 0), so the probes lie 50 units off it in the upper right, upper
    // left and lower right quarters; only the first is filled.
    auto& dial = *Box("dial", {-300, 0}, {300, 300}, Color::Hex(0xffffff)).GetComponent<Image>();
    dial.SetType(Image::Type::Filled);
    dial.SetFillAmount(0.25f);  // the quarter from twelve to three o'clock
    EXPECT_TRUE(Near(At({-250, 50}), Color::Hex(0xffffff)));
    EXPECT_TRUE(Near(At({-350, 50}), kBackground));
    EXPECT_TRUE(Near(At({-250, -50}), kBackground));

    // A 2:1 picture in a square keeps to the middle band.
    auto& picture = *Box("picture", {300, 0}, {300, 300}).GetComponent<Image>();
    // Fitted into 300 x 300, a 2:1 picture becomes 300 x 150 and covers y -75 to 75. The probe at
    // y = 110 is inside the image's rectangle but above the picture, so the background shows.
    picture.SetSprite(Sprite::Load(QUOREL_RENDER_FIXTURES "/halves.svg"));
    picture.SetPreserveAspect(true);
    EXPECT_TRUE(Near(At({220, 0}), Color::Hex(0xff0000), 8));
    EXPECT_TRUE(Near(At({380, 0}), Color::Hex(0x0000ff), 8));
    EXPECT_TRUE(Near(At({300, 110}), kBackground));
}

TEST_F(SceneRendererTest, ParticlesDrawWhileTheBurstPlays) {
    auto& burst = test.runtime().CreateObject("burst").AddComponent<ParticleBurst>();
    ParticleBurst::Settings settings;
    // A single particle without speed stays at the origin, so the probe does not depend on random
    // directions. It covers 96 units each way, which leaves 120 outside.
    settings.count = 1;
    settings.speed = 0;
    settings.startSize = settings.endSize = 1;  // a world unit: 192 canvas units
    settings.startColor = settings.endColor = Color::Hex(0xffff00);
    settings.lifetime = 0.5f;
    burst.SetSettings(settings);
    burst.Play();
    EXPECT_TRUE(Near(At({0, 0}), Color::Hex(0xffff00)));
    EXPECT_TRUE(Near(At({0, 120}), kBackground));
    // Past the lifetime of 0.5 s.
    test.Advance(0.6);
    EXPECT_TRUE(Near(At({0, 0}), kBackground));
}

TEST_F(SceneRendererTest, AScrollViewClipsWhatLiesOutsideIt) {
    GameObject& viewport = Box("viewport", {0, 0}, {400, 200}, Color::Hex(0x000000));
    viewport.AddComponent<ScrollRect>();
    // Three times as tall as the viewport: it reaches 300 up and down, the viewport only 100. At y
    // = 150 the box would show if it were not clipped.
    Box(viewport, "long", {0, 0}, {200, 600}, Color::Hex(0xffff00));
    EXPECT_TRUE(Near(At({0, 90}), Color::Hex(0xffff00)));
    EXPECT_TRUE(Near(At({0, 150}), kBackground));
    EXPECT_TRUE(Near(At({0, -150}), kBackground));
}

TEST_F(SceneRendererTest, AWorldSpaceCanvasIsSeenThroughTheCamera) {
    GameObject& board = test.runtime().CreateObject("Board");
    board.AddComponent<Canvas>().SetRenderMode(Canvas::RenderMode::WorldSpace);
    // The canvas is measured in world units here. The cell's centre is (-1 + 0.5, 1) = (-0.5, 1),
    // which the camera shows at (-96, 192). The board's own centre, (-192, 192), is left of the
    // cell and has nothing to draw.
    board.GetTransform().SetLocalPosition({-1, 1});
    board.GetTransform().SetSize({2, 2});
    Box(board, "cell", {0.5f, 0}, {0.5f, 0.5f}, Color::Hex(0xff00ff));
    EXPECT_TRUE(Near(At({-96, 192}), Color::Hex(0xff00ff)));
    EXPECT_TRUE(Near(At({-192, 192}), kBackground));
    // And hit through it.
    GameObject* hit = test.events().Raycast({-96, 192});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "cell");
}

TEST_F(SceneRendererTest, TextDrawsInItsRectangle) {
    // The box's own image is clear, so the ink found below is the text's alone.
    GameObject& label = Box("label", {0, 500}, {800, 200}, Color::Clear());
    auto& text = label.AddComponent<Text>();
    text.SetText("واژه");
    text.SetFontSize(80);
    text.SetAlignment(TextAlignment::Center);
    const SDL_Surface& pixels = test.RenderFrame().Pixels();
    const test_pixels::Box ink = test_pixels::Find(pixels, test_pixels::Ink);
    ASSERT_FALSE(ink.Empty());
    // Loose bounds around the font size of 80, since the height of the ink depends on the letters.
    EXPECT_GE(ink.Height(), 50);
    EXPECT_LE(ink.Height(), 130);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 540, 10);
    // Ties the drawing to the measurement: the ink may differ from the width the text reports by a
    // tenth.
    EXPECT_NEAR(ink.Width(), text.PreferredWidth(), 0.1 * text.PreferredWidth());
    // The label spans canvas y 400 to 600, which is pixel rows 360 to 560 counted from the top.
    EXPECT_GT(ink.top, 960 - 600);
    EXPECT_LT(ink.bottom, 960 - 400);
}

TEST_F(SceneRendererTest, ALineThatShrinksToFitStaysInItsRectangle) {
    // Four digits at a size where they would spill out of a level's button.
    for (const bool shrink : {false, true}) {
        SCOPED_TRACE(shrink);
        GameObject& label = Box("number", {0, 0}, {120, 160}, Color::Clear());
        auto& text = label.AddComponent<Text>();
        text.SetText("1326");
        text.SetFontSize(64);
        // Keeps the number on one line, so its width shows whether it was shrunk. The unshrunk
        // pass proves that the text really is too wide for the 120 units.
        text.SetWrap(false);
        text.SetAlignment(TextAlignment::Center);
        text.SetShrinkToFit(shrink);
        const test_pixels::Box ink =
            test_pixels::Find(test.RenderFrame().Pixels(), test_pixels::Ink);
        ASSERT_FALSE(ink.Empty());
        if (shrink) {
            EXPECT_LE(ink.Width(), 120);
            EXPECT_GE(ink.Width(), 100) << "no smaller than it must be";
        } else {
            EXPECT_GT(ink.Width(), 120);
        }
        // The label must be gone before the second pass, or its wider ink would be measured along
        // with the new one's.
        label.Destroy();
        test.Step();
    }
}

TEST_F(SceneRendererTest, TextInAGrowingPopupIsRenderedAtFewSizesAndAtItsOwnOnceStill) {
    GameObject& hull = MainCanvas().CreateChild("Hull");
    hull.GetTransform().SetSize({900, 300});
    GameObject& label = Box(hull, "label", {0, 0}, {900, 300}, Color::Clear());
    auto& text = label.AddComponent<Text>();
    text.SetText("یک بازی تازه را شروع کنید");
    text.SetFontSize(70);
    text.SetAlignment(TextAlignment::Center);
    // A renderer and a text renderer of the test's own, so that the count covers these draws
    // alone.
    SoftwareRenderer renderer(1080, 1920);
    TextRenderer blocks(renderer);
    // Draws and then copies the bytes out, because the next draw overwrites the surface.
    const auto pixelsNow = [&] {
        test.sceneRenderer().Draw(renderer, blocks);
        const SDL_Surface& s = renderer.Pixels();
        const auto* bytes = static_cast<const unsigned char*>(s.pixels);
        return std::vector<unsigned char>(bytes, bytes + s.pitch * s.h);
    };
    // Taken first, at full scale: it serves as the reference picture, and its rasterisation is
    // already in the count that follows.
    const std::vector<unsigned char> still = pixelsNow();
    const int before = blocks.Rasterisations();

    // Bouncing open from a tenth of its size, a new scale every frame.
    for (int frame = 0; frame <= 30; ++frame) {
        // Rises from 0.1 to a peak of about 1.15 near frame 24, then falls back to about 1.08, so
        // the text passes through its own size and beyond it, as a bouncing popup does.
        const float scale = 0.1f + 1.05f * std::sin(frame / 30.0f * 1.95f);
        hull.GetTransform().SetLocalScale({scale, scale});
        test.sceneRenderer().Draw(renderer, blocks);
    }
    EXPECT_LE(blocks.Rasterisations() - before, 6) << "not one a frame";
    hull.GetTransform().SetLocalScale({1, 1});
    // The first draw at scale 1 still follows a change of size. pixelsNow then draws a second time
    // with nothing moved, and that picture must equal the reference exactly.
    test.sceneRenderer().Draw(renderer, blocks);
    EXPECT_EQ(pixelsNow(), still) << "at rest, drawn as if it had never moved";

    // Closing: drawn smaller from what it has, down to nothing at all.
    const int open = blocks.Rasterisations();
    // The last frame has scale 0, so a text with no size at all must also draw without a new
    // rasterisation.
    for (int frame = 1; frame <= 10; ++frame) {
        const float scale = 1 - frame / 10.0f;
        hull.GetTransform().SetLocalScale({scale, scale});
        test.sceneRenderer().Draw(renderer, blocks);
    }
    EXPECT_EQ(blocks.Rasterisations(), open);
}

TEST_F(SceneRendererTest, AnAdVideoCoversEverythingWhileItPlays) {
    // Fills the whole canvas with green and journals its taps, so one object reveals both a gap in
    // the video's cover and a tap that leaks through.
    Pressable("panel", {0, 0}, {1080, 1920}).GetComponent<Image>()->SetColor(Color::Hex(0x00ff00));
    test.ads().SetVideoSeconds(2);
    std::string response;
    test.ads().RequestRewardedVideo(
        "zone", [&](const std::string& id, const std::string&) { response = id; }, nullptr);
    // The request answers through its callback, so the test runs frames until an id has arrived;
    // showing the video needs that id.
    ASSERT_TRUE(test.RunUntil([&] { return !response.empty(); }, 10));
    test.ads().ShowRewardedVideo(response, {});
    test.Step();
    ASSERT_NE(test.ads().CurrentVideo(), nullptr);
    // One probe near the top and one near the lower-left corner, so a video confined to the middle
    // would fail.
    EXPECT_FALSE(Near(At({0, 800}), Color::Hex(0x00ff00)));
    EXPECT_FALSE(Near(At({-500, -900}), Color::Hex(0x00ff00)));
    test.Tap({0, 0});  // the game beneath takes no taps meanwhile
    EXPECT_TRUE(journal.empty());
    // Longer than the 2 s set for the video.
    test.Advance(2.5);
    EXPECT_EQ(test.ads().CurrentVideo(), nullptr);
    EXPECT_TRUE(Near(At({0, 800}), Color::Hex(0x00ff00)));
    test.Tap({0, 0});
    // Exactly one tap's events: the tap made during the video was dropped, not held back and
    // delivered afterwards.
    EXPECT_EQ(journal, (ui_test::Journal{"panel down", "panel up", "panel click"}));
}

TEST_F(SceneRendererTest, AFrameCanBeSavedAsPng) {
    Box("panel", {0, 0}, {300, 300});
    const auto file = test.dataFolder() / "frame.png";
    ASSERT_TRUE(test.RenderToPng(file));
    // Checks that a file of some substance was written; the picture in it is not decoded.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST_F(SceneRendererTest, AFrameIsShownOnlyWhenWhatItDrawsChanged) {
    // A scene renderer of its own on pixels, run after each frame as the
    // runtime runs the window's.
    SceneRenderer scene(test.runtime(), std::make_unique<SoftwareRenderer>(108, 192));
    GameObject& box = Box("box", {0, 0}, {100, 100}, Color::Hex(0x336699));
    auto& label = Box("label", {0, 500}, {800, 200}, Color::Clear()).AddComponent<Text>();
    label.SetText("یک");
    // The step comes first, so each render sees the state that the frame has just produced.
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            test.Step();
            scene.RenderFrame();
        }
    };
    // Shows the starting scene, so the counts below begin from a screen that is up to date.
    frames(1);
    // Returns how many of three frames were presented after a change. A result of 1 means the
    // change was shown once and the other two frames rested; a renderer that kept redrawing would
    // give 3.
    const auto shownAfter = [&](const std::function<void()>& change) {
        const std::int64_t before = scene.PresentedFrames();
        change();
        frames(3);
        return scene.PresentedFrames() - before;
    };
    EXPECT_EQ(shownAfter([] {}), 0) << "nothing changed";
    EXPECT_EQ(shownAfter([&] { box.GetTransform().SetLocalPosition({5, 0}); }), 1);
    EXPECT_EQ(shownAfter([&] { box.GetComponent<Image>()->SetColor(Color::White()); }), 1);
    EXPECT_EQ(shownAfter([&] { label.SetText("دو"); }), 1);
    EXPECT_EQ(shownAfter([&] { box.SetActive(false); }), 1);
    EXPECT_EQ(shownAfter([&] { box.SetActive(true); }), 1);
    EXPECT_EQ(shownAfter([&] { camera->SetBackgroundColor(Color::Black()); }), 1);
    EXPECT_EQ(shownAfter([&] { scene.Invalidate(); }), 1) << "the window was exposed";
    // Beneath a full fade nothing can show.
    GameObject& cover = Box("cover", {0, 0}, {1080, 1920}, Color::Black());
    EXPECT_EQ(shownAfter([] {}), 1) << "the cover came";
    EXPECT_EQ(shownAfter([&] { box.GetTransform().SetLocalPosition({50, 0}); }), 0);
    EXPECT_EQ(shownAfter([&] { label.SetText("سه"); }), 0);
    EXPECT_EQ(shownAfter([&] { camera->SetBackgroundColor(Color::White()); }), 0);
    // At 0.99 alpha the cover no longer hides everything, and what lies beneath has to be drawn
    // again.
    EXPECT_EQ(shownAfter([&] { cover.GetComponent<Image>()->SetColor({0, 0, 0, 0.99f}); }), 1);
    cover.SetActive(false);
    // A tween shows every frame it runs, then the screen rests again.
    const std::int64_t before = scene.PresentedFrames();
    // The tween's first tick moves nothing, but the removal of the cover can show on that frame.
    // One frame for it and ten of movement make the upper bound of 11; the rest of the 20 frames
    // must present nothing.
    test.tweens().MoveLocal(box, {200, 0}, 10 * testing::TestRuntime::kFrame);
    frames(20);
    EXPECT_GE(scene.PresentedFrames() - before, 10);
    EXPECT_LE(scene.PresentedFrames() - before, 11);
    EXPECT_EQ(shownAfter([] {}), 0);
}

TEST(SoftwareReplayTest, FramesThatShareTheirStartLandWhatAFreshRendererLands) {
    // Frames that differ late, early, in length and not at all, drawn one
    // after another on one renderer that keeps what it can, and each on a new one.
    const Sprite halves = Sprite::Load(QUOREL_RENDER_FIXTURES "/halves.svg");
    // Each row is judged against the one before it. The second and third share layers 0 to 8, the
    // fourth repeats the third, and the fifth differs from layer 3 on. The seventh is the sixth
    // cut to 9 layers, a pure prefix, since its shift would begin at layer 11. The eighth moves
    // everything but the base, and the last repeats the ninth.
    const struct {
        int changeAt;  // the first layer that moves
        float shift;
        int layers;
    } frames[] = {{0, 0, 12},  {9, 10, 12}, {9, 20, 12}, {9, 20, 12},  {3, 30, 12},
                  {11, 5, 12}, {11, 5, 9},  {0, 7, 12},  {10, 40, 14}, {10, 40, 14}};
    SoftwareRenderer kept(216, 384);
    for (const auto& f : frames) {
        SCOPED_TRACE(std::to_string(f.changeAt) + " " + std::to_string(f.shift));
        // Records the frame first and replays it as a whole, which lets the target compare it with
        // the previous frame before drawing. The same commands go to the kept renderer and to the
        // new one.
        const auto draw = [&](SoftwareRenderer& target) {
            RecordingRenderer recorder(target);
            recorder.BeginFrame(Color::Hex(0x204060));
            // Big layers first, so keeping their pixels pays.
            recorder.DrawSprite(halves, {{0, 0}, {1080, 1920}});
            for (int i = 1; i < f.layers; ++i) {
                const float x = i >= f.changeAt ? f.shift : 0;
                // The layers are translucent and overlap, so a stale pixel kept from an earlier
                // frame would also tint those drawn over it and show in the comparison.
                recorder.FillRect({{x - 300 + i * 40, 400.0f - i * 60}, {900, 700}},
                                  {1, 1, 1, 0.3f}, 20);
                recorder.DrawSprite(halves,
                                    {{x, -300.0f + i * 30}, {200, 100}, {0.5f, 0.5f}, 7.0f * i},
                                    {1, 1, 1, 0.8f});
            }
            target.Replay(recorder.Take());
            target.EndFrame();
        };
        draw(kept);
        SoftwareRenderer fresh(216, 384);
        draw(fresh);
        const SDL_Surface& a = kept.Pixels();
        const SDL_Surface& b = fresh.Pixels();
        // Byte for byte, with no tolerance: reuse may save work but must not alter a single pixel.
        // Both renderers have the same size, so one length serves for both.
        ASSERT_EQ(std::memcmp(a.pixels, b.pixels, static_cast<std::size_t>(a.pitch) * a.h), 0);
    }
}

}  // namespace
}  // namespace engine
