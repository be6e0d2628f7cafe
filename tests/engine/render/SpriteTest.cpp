/*
 * Loads small SVG and PNG files as sprites, draws them through a software renderer and checks both
 * the resulting pixels and the texture cache's counters. A draw turns its quad into an output size
 * in pixels, and the cache answers with a texture of a rounded-up size, rasterising the image when
 * it has none that will do. BeginFrame has to come before the draws, because the cache counts
 * frames to decide which sizes have settled and which textures may go. On a 1080x1920 output one
 * canvas unit is one pixel and the canvas centre lies at pixel (540, 960), which is where the
 * probe coordinates come from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/PixelProbe.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using test_pixels::At;
using test_pixels::Rgba;

// The macro has to expand to a string literal, as the compiler joins it with the literal after it.
const std::string kHalves = QUOREL_RENDER_FIXTURES "/halves.svg";

using engine::testing::TempFolder;

// Writes a file into the folder; its path as Sprite::Load takes it.
std::string Write(const TempFolder& dir, const std::string& name, const std::string& content) {
    const std::string file = (dir.path() / name).string();
    // The stream is a temporary, so the file is flushed and closed before the path is returned,
    // and a load right after it sees the full content. An existing file of that name is
    // overwritten, which lets a test change a file in place.
    std::ofstream(file) << content;
    return file;
}

// The size is in the document's own units: a 48px image with a 24-unit viewBox is 24x24. Width and
// height count only when there is no viewBox.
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
        // Each case overwrites the same s.svg, so a stale result from the case before would show
        // up as a wrong size.
        const Sprite sprite = Sprite::Load(Write(dir, "s.svg", c.svg));
        ASSERT_TRUE(sprite.IsValid());
        EXPECT_EQ(sprite.NativeSize(), c.size);
        EXPECT_EQ(sprite.Pivot(), (Vec2{0.5f, 0.5f}));
    }
}

// The two versions of the file have the same length in bytes, so a check of the file size alone
// would miss the change.
TEST(SpriteTest, AFileIsDecodedOnceWhileItsImageLivesAndAgainOnceItChanges) {
    const TempFolder dir;
    const std::string file = Write(dir, "box.svg",
                                   R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                                   R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
    const Sprite first = Sprite::Load(file);
    ASSERT_TRUE(first.IsValid());
    // The second load has to hand back the very same image, not an equal one. It is shared because
    // first still holds it.
    EXPECT_EQ(Sprite::Load(file).Image(), first.Image());

    Write(dir, "box.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">)"
          R"(<rect width="20" height="10" fill="#0000ff"/></svg>)");
    const Sprite changed = Sprite::Load(file);
    // With first still alive, both images exist at once and comparing them tells old from new.
    EXPECT_NE(changed.Image(), first.Image());
    EXPECT_EQ(changed.NativeSize(), (Vec2{20, 10}));
    EXPECT_EQ(first.NativeSize(), (Vec2{10, 10})) << "what was drawn from the old file stays";
}

// Covers a file that is absent, an SVG with neither size nor viewBox, and broken SVG and PNG data.
// Each has to end in an empty sprite of size zero instead of an exception.
TEST(SpriteTest, UnreadableFilesGiveAnEmptySpriteAndALogLine) {
    const TempFolder dir;
    LogCapture log;
    // This switch is global to the process. The loop below uses only non-fatal checks, so a failed
    // expectation still reaches the line that turns the output back on.
    Log::SetStandardErrorEnabled(false);
    const std::string files[] = {
        (dir.path() / "missing.svg").string(),
        Write(dir, "nosize.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)"),
        Write(dir, "broken.svg", "<svg"),
        Write(dir, "broken.png", "not a png"),
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // Without this, a line logged for an earlier file would still be in the capture while the
        // next one is checked.
        log.Clear();
        const Sprite sprite = Sprite::Load(file);
        EXPECT_FALSE(sprite.IsValid());
        EXPECT_EQ(sprite.NativeSize(), (Vec2{}));
        EXPECT_TRUE(log.ContainsAt(LogLevel::Error, file));
    }
    Log::SetStandardErrorEnabled(true);
}

// Follows one SVG through several sizes, using the rasterisation count to tell a reused texture
// from a new one. Buckets are chosen in output pixels, after the canvas scale and the quad's own
// scale are applied.
TEST(SpriteTest, SvgIsRasterisedPerSizeBucketAndReused) {
    SoftwareRenderer renderer(1080, 1920);
    const Sprite sprite = Sprite::Load(kHalves);
    TextureCache& cache = renderer.Textures();

    renderer.BeginFrame();
    renderer.DrawSprite(sprite, {{0, 0}, {200, 100}});
    EXPECT_EQ(cache.Rasterisations(), 1);
    // Get takes output pixels. Asking for the size just drawn returns the texture that the draw
    // used, so this lookup adds no rasterisation.
    const TextureHandle texture = cache.Get(sprite, {200, 100});
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 256);  // the bucket at or above the drawn size
    EXPECT_EQ(texture->Height(), 128);

    renderer.BeginFrame();
    renderer.DrawSprite(sprite, {{0, 0}, {200, 100}});
    // The scale makes 100x50 into 210x105 pixels, which also falls in the 256 bucket. Loading the
    // file again yields the shared image, so the cache finds the texture already there.
    renderer.DrawSprite(Sprite::Load(kHalves), {{0, 0}, {100, 50}, {0.5f, 0.5f}, 0, {2.1f, 2.1f}});
    EXPECT_EQ(cache.Rasterisations(), 1) << "same file, same bucket";

    // A new size is drawn from the nearest raster until it holds for a second frame.
    renderer.DrawSprite(sprite, {{0, 0}, {400, 200}});
    // 400 pixels belong in the 512 bucket, but in its first frame the 256 texture is stretched
    // instead.
    EXPECT_EQ(cache.Rasterisations(), 1);
    renderer.BeginFrame();
    renderer.DrawSprite(sprite, {{0, 0}, {400, 200}});
    EXPECT_EQ(cache.Rasterisations(), 2);
    // The 256 and 512 textures are kept side by side.
    EXPECT_EQ(cache.Size(), 2u);

    // Half the output pixels: the same canvas size needs a smaller raster.
    SoftwareRenderer small(540, 960);
    small.BeginFrame();
    small.DrawSprite(sprite, {{0, 0}, {200, 100}});
    // At scale 0.5 the 200x100 quad covers 100x50 pixels, hence the 128 bucket.
    EXPECT_EQ(small.Textures().Get(sprite, {100, 50})->Width(), 128);
}

TEST(SpriteTest, AScaleTweenRastersOnlyAtEveryDoublingAndNeverPastTheOutput) {
    // The tutorial's spotlight shrinks from fifteen times its size: every
    // frame a new size, most of them larger than the screen.
    SoftwareRenderer renderer(1080, 1920);
    const Sprite sprite = Sprite::Load(kHalves);
    int largest = 0;
    for (int frame = 0; frame <= 120; ++frame) {
        // Runs from 15 at frame 0 through 8 at frame 60 to 1 at frame 120, so the drawn width
        // falls from 6000 to 400 pixels.
        const float scale = 15 - 14 * frame / 120.0f;
        renderer.BeginFrame();
        renderer.DrawSprite(sprite, {{0, 0}, {400, 200}, {0.5f, 0.5f}, 0, {scale, scale}});
        const TextureHandle drawn = renderer.Textures().Get(sprite, Vec2{400, 200} * scale);
        // An empty handle counts as width 0, so a frame without a texture leaves the maximum
        // alone.
        largest = std::max(largest, drawn ? drawn->Width() : 0);
    }
    EXPECT_LE(renderer.Textures().Rasterisations(), 4);
    // The larger side is 1920, which rounds up to 2048, although the first frame asks for 6000.
    EXPECT_EQ(largest, 2048) << "the bucket of the output's larger side";
    // Once the size holds, the sprite gets its own bucket.
    renderer.BeginFrame();
    // The tween's last frame was already 400 wide, so this is the second frame at that size and
    // the 512 texture is due.
    renderer.DrawSprite(sprite, {{0, 0}, {400, 200}});
    EXPECT_EQ(renderer.Textures().Get(sprite, {400, 200})->Width(), 512);
}

// Jobs handed to the workers, run when the test says.
struct HeldJobs {
    std::vector<std::function<void()>> jobs;
    // The returned function keeps a pointer to this object, so the object must stay where it is
    // for as long as work may be handed out.
    BackgroundWork Runner() {
        return [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
    }
    // The list is emptied before the jobs run, so a later check of jobs sees only work queued
    // since. The join means that all taken jobs have finished on return.
    void RunOnAnotherThread() {
        std::thread([taken = std::exchange(jobs, {})] {
            for (const auto& job : taken)
                job();
        }).join();
    }
};

// Each block has its own renderer and so starts with an empty cache; only the decoded sprite is
// shared.
TEST(SpriteTest, SpritesAreRasterisedOnTheWorkersAheadOfTheirDraw) {
    const Sprite sprite = Sprite::Load(kHalves);
    const Quad onScreen{{0, 0}, {200, 100}};
    // The canvas ends at y = -960 and this quad spans -1450 to -1350, so no part of it is visible.
    const Quad belowTheOutput{{0, -1400}, {200, 100}};
    // The quad covers pixels 440 to 640 across, so the probes at 490 and 590 sit in the middle of
    // the red and the blue half.
    const auto drawsTheHalves = [&](SoftwareRenderer& renderer) {
        renderer.BeginFrame(Color::Black());
        renderer.DrawSprite(sprite, onScreen);
        const SDL_Surface& pixels = renderer.Pixels();
        EXPECT_GT(At(pixels, 540 - 50, 960).r, 200);
        EXPECT_GT(At(pixels, 540 + 50, 960).b, 200);
    };

    {
        SCOPED_TRACE("drawn off the output first, as a map tile switched on ahead of the camera");
        SoftwareRenderer renderer(1080, 1920);
        HeldJobs workers;
        renderer.SetBackgroundWork(workers.Runner());
        renderer.BeginFrame();
        renderer.DrawSprite(sprite, belowTheOutput);
        EXPECT_EQ(renderer.Textures().Rasterisations(), 0) << "nothing is drawn off the output";
        // The invisible draw still asks for its texture, which is what gives the workers a head
        // start.
        ASSERT_EQ(workers.jobs.size(), 1u);
        renderer.BeginFrame();
        renderer.DrawSprite(sprite, belowTheOutput);
        EXPECT_EQ(workers.jobs.size(), 1u) << "one rasterisation under way is enough";
        workers.RunOnAnotherThread();
        drawsTheHalves(renderer);
        EXPECT_EQ(renderer.Textures().Rasterisations(), 1);
        // The draw found the workers' result and queued nothing further.
        EXPECT_TRUE(workers.jobs.empty());
    }
    {
        SCOPED_TRACE("recorded, then drawn before the worker is done: the draw waits for it");
        SoftwareRenderer renderer(1080, 1920);
        HeldJobs workers;
        renderer.SetBackgroundWork(workers.Runner());
        RecordingRenderer recorder(renderer);
        recorder.BeginFrame();
        // Recording alone queues the job, before any pixel is drawn.
        recorder.DrawSprite(sprite, onScreen);
        ASSERT_EQ(workers.jobs.size(), 1u);
        // The thread gets a copy of the job and may run it before, during or after the start of
        // the replay. The checks below have to hold in each of these orders, with one
        // rasterisation in total.
        std::thread worker([job = workers.jobs.front()] { job(); });
        renderer.Replay(recorder.Take());
        worker.join();
        const SDL_Surface& pixels = renderer.Pixels();
        EXPECT_GT(At(pixels, 540 - 50, 960).r, 200);
        EXPECT_GT(At(pixels, 540 + 50, 960).b, 200);
        EXPECT_EQ(renderer.Textures().Rasterisations(), 1);
    }
    {
        SCOPED_TRACE("a job the workers dropped (they stopped first): the draw rasterises itself");
        SoftwareRenderer renderer(1080, 1920);
        HeldJobs workers;
        renderer.SetBackgroundWork(workers.Runner());
        renderer.Prefetch(sprite, onScreen);
        ASSERT_EQ(workers.jobs.size(), 1u);
        // Destroys the job without running it. A draw that simply waited for the result would hang
        // here, so it has to notice that the job is gone.
        workers.jobs.clear();
        drawsTheHalves(renderer);
    }
    {
        SCOPED_TRACE("a scale tween off the output starts no more work than one drawn");
        SoftwareRenderer renderer(1080, 1920);
        HeldJobs workers;
        renderer.SetBackgroundWork(workers.Runner());
        for (int frame = 0; frame <= 60; ++frame) {
            // The width goes from 800 to 200 pixels, thus from the 1024 bucket to the 256 one.
            // Halving at each step gives 1024, 512 and 256, the three rasterisations allowed
            // below.
            const float scale = 4 - 3 * frame / 60.0f;
            renderer.BeginFrame();
            renderer.DrawSprite(sprite, {{0, -3000}, {200, 100}, {0.5f, 0.5f}, 0, {scale, scale}});
            // Finishing the work in every frame keeps a pending job from holding back the next
            // one, so the count reflects the cache's own restraint.
            workers.RunOnAnotherThread();
        }
        EXPECT_LE(renderer.Textures().Rasterisations(), 3);
    }
}

// Drives the cache directly, without a renderer. Every texture here is 256x256 at four bytes a
// pixel, 262144 bytes, so the budget of 786432 holds exactly three.
TEST(SpriteTest, TheCacheKeepsItsBytesAndDropsWhatWasUsedLeast) {
    TempFolder dir;
    std::vector<Sprite> sprites;
    for (int i = 0; i < 6; ++i) {
        sprites.push_back(Sprite::Load(Write(
            dir, "s" + std::to_string(i) + ".svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="4" fill="#)" +
                std::to_string(100000 + i) + R"("/></svg>)")));
    }
    int made = 0;
    // Three screens of a 256 x 256 output: room for three 256 x 256 textures.
    TextureCache cache(
        [&](SDL_Surface& pixels) {
            // Counts the textures made, so a lookup that leaves it unchanged was answered from the
            // cache.
            ++made;
            return std::make_shared<const Texture>(pixels.w, pixels.h);
        },
        3);
    // Sprite 0 is touched in each frame and the others once. Frame 3 brings in a fourth texture
    // and pushes out sprite 1, frame 4 sprite 2 and frame 5 sprite 3, which leaves 0, 4 and 5.
    for (int frame = 0; frame < 6; ++frame) {
        cache.NextFrame(256, 256);
        cache.Get(sprites[frame], {250, 250});
        cache.Get(sprites[0], {250, 250});  // drawn every frame
    }
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_LE(cache.Bytes(), 3u * 256 * 256 * 4);
    const int before = made;
    cache.NextFrame(256, 256);
    cache.Get(sprites[0], {250, 250});
    cache.Get(sprites[5], {250, 250});
    cache.Get(sprites[4], {250, 250});
    EXPECT_EQ(made, before) << "the three used last are kept";
    // Sprite 1 was dropped earlier and has to be made again. The other three were all used in this
    // frame, so the cache goes over its budget instead of dropping one.
    cache.Get(sprites[1], {250, 250});
    EXPECT_EQ(made, before + 1);
    EXPECT_EQ(cache.Size(), 4u) << "nothing drawn in this frame is dropped";

    // A window made smaller holds fewer screens' worth from its next frame on.
    cache.NextFrame(256, 128);
    // The budget is now 393216 bytes, room for a single 256x256 texture, so NextFrame itself has
    // to drop the rest.
    EXPECT_EQ(cache.ByteBudget(), 3u * 256 * 128 * 4);
    EXPECT_LE(cache.Bytes(), cache.ByteBudget());
    cache.NextFrame(512, 512);
    EXPECT_EQ(cache.ByteBudget(), 3u * 512 * 512 * 4) << "and more on a larger one";
}

TEST(SpriteTest, APlainRectangleIsFilledWithoutPixels) {
    TempFolder dir;
    const Sprite shade = Sprite::Load(Write(
        dir, "shade.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 16" preserveAspectRatio="none"><rect width="64" height="16" fill="#204080" opacity="0.5"/></svg>)"));
    const Sprite inset = Sprite::Load(Write(
        dir, "inset.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 16"><rect x="1" width="63" height="16" fill="#204080"/></svg>)"));
    // One opaque-edged rectangle that covers the whole viewBox can be drawn as a fill. The inset
    // one starts at x = 1 and leaves a strip uncovered, so it needs real pixels.
    ASSERT_TRUE(shade.Image()->PlainColor());
    EXPECT_FALSE(inset.Image()->PlainColor()) << "an edge inside the document";
    EXPECT_FALSE(Sprite::Load(kHalves).Image()->PlainColor());

    SoftwareRenderer renderer(1080, 1920);
    renderer.BeginFrame(Color::White());
    // Ten times the screen, as a dimmer band reaches far past its edges.
    renderer.DrawSprite(shade, {{0, 0}, {10000, 20000}}, {1, 1, 1, 0.5f});
    EXPECT_EQ(renderer.Textures().Rasterisations(), 0);
    const Rgba p = At(renderer.Pixels(), 540, 960);
    // A quarter of the colour over white.
    EXPECT_NEAR(p.r, 0x20 / 4 + 255 * 3 / 4, 3);
    // Fill opacity 0.5 times tint alpha 0.5 is 0.25. Blue is 128, giving 32 + 191 = 223, and red
    // is 32, giving 8 + 191 = 199.
    EXPECT_NEAR(p.b, 0x80 / 4 + 255 * 3 / 4, 3);
}

// From 8 the steps run 11, 16, 23, 32 and so on, with every second one a power of two. 129 just
// misses 128 and goes to 181. Sizes below 8 are raised to 8, and 9000 is held at 4096.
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
    // A new renderer has no smaller texture to stretch, so the first draw rasterises at once, in
    // the 1024 bucket.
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

// Scale and rotation act about the pivot, which is the point placed at the quad's position. A
// quarter turn takes the left end from (-100, 0) to (0, -100), so red ends up below the centre.
// With the pivot at (0, 0) the image covers x from 0 to 200, and a probe at x = -50 finds
// background.
TEST(SpriteTest, QuadTransformsPlaceTheImage) {
    // The fixture is red on its left half and blue on its right.
    const Sprite sprite = Sprite::Load(kHalves);
    SoftwareRenderer renderer(1080, 1920);
    // kNone stands for the black background, where neither channel is bright.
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
        // Clearing to black removes the case before, which would otherwise show through where
        // kNone is expected.
        renderer.BeginFrame(Color::Black());
        renderer.DrawSprite(sprite, c.quad);
        const SDL_Surface& pixels = renderer.Pixels();
        for (const auto& [probe, expect] : {std::pair{c.probeA, c.a}, std::pair{c.probeB, c.b}}) {
            const Rgba p =
                At(pixels, 540 + static_cast<int>(probe.x), 960 - static_cast<int>(probe.y));
            // Both channels are checked at each probe, so a red result that also holds blue fails.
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
    // 255 x 1 x 0.5 over black is 127.5.
    EXPECT_NEAR(At(pixels, 490, 960).r, 128, 3);  // red half at half strength
    EXPECT_EQ(At(pixels, 590, 960).b, 0);         // blue times red tint is black
}

// A frame that was only cleared to green is saved, loaded as a sprite and drawn at twice its size.
TEST(SpriteTest, PngFramesRoundTrip) {
    const TempFolder dir;
    const std::string file = (dir.path() / "frame.png").string();
    {
        SoftwareRenderer renderer(108, 192);
        renderer.BeginFrame(Color{0, 1, 0, 1});
        ASSERT_TRUE(renderer.SavePng(file));
    }
    // A successful save must leave no temporary file beside the image.
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    const Sprite png = Sprite::Load(file);
    ASSERT_TRUE(png.IsValid());
    EXPECT_EQ(png.NativeSize(), (Vec2{108, 192}));

    SoftwareRenderer renderer(1080, 1920);
    renderer.BeginFrame(Color::Black());
    renderer.DrawSprite(png, {{0, 0}, {216, 384}});
    EXPECT_GT(At(renderer.Pixels(), 540, 960).g, 250);
    // An SVG asked for at 1 pixel would come from the 8 bucket.
    EXPECT_EQ(renderer.Textures().Get(png, {1, 1})->Width(), 108) << "a bitmap keeps its size";
}

// A handle may be held longer than the renderer that made it. Destroying the renderer has to clear
// the native pointer in textures still held elsewhere.
TEST(SpriteTest, TexturesOutlivingTheirRendererAreInert) {
    TextureHandle texture;
    {
        SoftwareRenderer renderer(64, 64);
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        texture = renderer.CreateTexture(*pixels);
        // The caller still owns the surface and frees it right after the call, so the texture
        // cannot depend on it.
        SDL_FreeSurface(pixels);
        ASSERT_TRUE(texture);
        EXPECT_NE(texture->Native(), nullptr);
    }
    EXPECT_EQ(texture->Native(), nullptr);
    texture.reset();  // must not free what SDL already freed
}

}  // namespace
}  // namespace engine
