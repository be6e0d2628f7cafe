#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/DisplayList.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/text/TextRenderer.h"
#include "tests/engine/render/PixelProbe.h"
#include "tests/engine/text/Fonts.h"

// Text drawn by the software renderer at 1080x1920, one reference unit per
// pixel. A few frames are also written to the test temp folder as PNG, to be
// looked at when shaping changes.
namespace engine {
namespace {

using test_fonts::Style;
using test_pixels::At;
using test_pixels::Box;
using test_pixels::Find;
using test_pixels::Ink;
using test_pixels::Rgba;

class TextRenderingTest : public ::testing::Test {
protected:
    TextRenderingTest() : renderer_(1080, 1920), text_(renderer_) {}

    // Draws one text in a wide box at the canvas centre; returns the ink's bounding box.
    Box Draw(const std::string& text, const TextStyle& style = Style(),
             Vec2 boxSize = {1000, 600}) {
        renderer_.BeginFrame(Color::Black());
        text_.Draw(text, style, {{0, 0}, boxSize});
        return Find(renderer_.Pixels(), Ink);
    }
    void Save(const std::string& name) {
        ASSERT_TRUE(renderer_.SavePng(::testing::TempDir() + name));
    }

    SoftwareRenderer renderer_;
    TextRenderer text_;
};

TEST_F(TextRenderingTest, PersianLineHasTheSizeOfItsFont) {
    const Box ink = Draw("سلام دنیا");
    Save("text-persian-line.png");
    // Persian ink at 64 px: about an em tall with the dots, never the whole glyph box.
    EXPECT_GE(ink.Height(), 45);
    EXPECT_LE(ink.Height(), 100);
    // The ink lies within the measured advance, short of it only by the side bearings.
    const float measured = text_.Measure("سلام دنیا", Style()).x;
    EXPECT_LE(ink.Width(), measured);
    EXPECT_GE(ink.Width(), 0.9f * measured);
    // Right aligned in the 1000-wide box at the centre: the ink ends near x = 1040.
    EXPECT_NEAR(ink.right, 1040, 6);
}

TEST_F(TextRenderingTest, InkWidensWithTheText) {
    const int one = Draw("سلام").Width();
    const int two = Draw("سلام دنیا").Width();
    const int three = Draw("سلام دنیا زیبا").Width();
    EXPECT_LT(one, two);
    EXPECT_LT(two, three);
}

TEST_F(TextRenderingTest, LettersRunRightToLeft) {
    // Alef, the first letter read, is the tallest stroke: its top must be at the right.
    const Box ink = Draw("اب");
    int topX = -1;
    for (int x = ink.left; x <= ink.right && topX < 0; ++x) {
        if (Ink(At(renderer_.Pixels(), x, ink.top))) {
            topX = x;
        }
    }
    EXPECT_GT(topX, (ink.left + ink.right) / 2);
}

TEST_F(TextRenderingTest, IsolatedLettersAreDrawn) {
    const struct {
        const char* letter;
        const char* name;
    } cases[] = {{"ب", "beh"}, {"ی", "yeh"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Box ink = Draw(c.letter);
        EXPECT_GE(ink.Width(), 20);
        EXPECT_GE(ink.Height(), 15);
        Save(std::string("text-isolated-") + c.name + ".png");
    }
}

TEST_F(TextRenderingTest, MixedPersianAndDigitsLine) {
    const std::string line = "سطح ۱۲ و 45 سکه";
    const Box ink = Draw(line);
    Save("text-mixed-digits.png");
    const float measured = text_.Measure(line, Style()).x;
    EXPECT_LE(ink.Width(), measured);
    EXPECT_GE(ink.Width(), 0.9f * measured);
    EXPECT_LE(ink.Height(), 100) << "one line";
}

TEST_F(TextRenderingTest, MultiLineMessageFillsItsLines) {
    TextStyle style = Style(40);
    const std::string message =
        "این یک پیام طولانی است که باید در چند خط شکسته شود تا در کادر جا بگیرد و خوانا بماند.";
    const Box ink = Draw(message, style, {600, 800});
    Save("text-multi-line.png");
    const TextLayout& layout = text_.Layout(message, style, 600);
    ASSERT_GE(layout.lines.size(), 3u);
    EXPECT_LE(ink.Width(), 600);
    EXPECT_GT(ink.Height(), (layout.lines.size() - 1) * layout.lineHeight);
    EXPECT_NEAR(ink.right, 540 + 300, 6) << "right aligned in the box";
}

TEST_F(TextRenderingTest, ColourAndOutline) {
    TextStyle red = Style();
    red.color = {1, 0, 0, 1};
    Draw("سلام", red);
    const Rgba sample = [&] {
        const Box ink = Find(renderer_.Pixels(), [](Rgba p) { return p.r > 200; });
        return At(renderer_.Pixels(), ink.left + ink.Width() / 2, ink.top + ink.Height() / 2);
    }();
    EXPECT_EQ(sample.g, 0);
    EXPECT_EQ(sample.b, 0);

    const Box plain = Draw("سلام");
    TextStyle outlined = Style();
    outlined.outlineWidth = 4;
    outlined.outlineColor = {0, 0, 1, 1};
    Draw("سلام", outlined);
    Save("text-outline.png");
    const Box blue = Find(renderer_.Pixels(), [](Rgba p) { return p.b > 127 && p.r < 100; });
    const Box white = Find(renderer_.Pixels(), [](Rgba p) { return p.r > 200; });
    EXPECT_NEAR(blue.Width(), plain.Width() + 8, 3);
    EXPECT_NEAR(blue.Height(), plain.Height() + 8, 3);
    // The outline surrounds the fill evenly.
    EXPECT_NEAR(white.top - blue.top, blue.bottom - white.bottom, 2);
    EXPECT_NEAR(white.left - blue.left, blue.right - white.right, 2);
}

TEST_F(TextRenderingTest, RotatedBoxTurnsTheText) {
    Quad box{{0, 0}, {1000, 200}};
    box.rotation = 90;
    renderer_.BeginFrame(Color::Black());
    text_.Draw("سلام دنیا", Style(), box);
    const Box ink = Find(renderer_.Pixels(), Ink);
    EXPECT_GT(ink.Height(), 2 * ink.Width());
    // Right aligned, turned counter-clockwise: the line ends at the top.
    EXPECT_NEAR(ink.top, 960 - 500, 8);
}

TEST_F(TextRenderingTest, StaticLabelsAreRenderedOnce) {
    const Quad box{{0, 0}, {800, 200}};
    TextStyle style = Style();
    for (int frame = 0; frame < 3; ++frame) {
        renderer_.BeginFrame();
        text_.Draw("سکه", style, box);
    }
    EXPECT_EQ(text_.Rasterisations(), 1);
    EXPECT_EQ(renderer_.Stats().textures, 1) << "one quad per label";

    style.color = {0.2f, 0.8f, 0.1f, 0.5f};  // a tint: no new texture
    text_.Draw("سکه", style, box);
    EXPECT_EQ(text_.Rasterisations(), 1);

    style.outlineWidth = 2;  // outline colours are baked
    text_.Draw("سکه", style, box);
    style.outlineColor = {1, 1, 1, 1};
    text_.Draw("سکه", style, box);
    EXPECT_EQ(text_.Rasterisations(), 3);
}

TEST(TextCacheTest, LeastRecentlyUsedBlocksGoPastTheByteBudget) {
    SoftwareRenderer renderer(540, 960);
    const Quad box{{0, 0}, {800, 200}};
    renderer.BeginFrame();
    std::size_t block = 0;  // one block of two digits; every digit is as wide
    {
        TextRenderer probe(renderer);
        probe.Draw("11", Style(), box);
        block = probe.CachedBytes();
    }
    ASSERT_GT(block, 0u);
    TextRenderer text(renderer, 2 * block + block / 2);  // room for two such blocks
    text.Draw("11", Style(), box);
    text.Draw("22", Style(), box);
    text.Draw("11", Style(), box);  // now "22" is the oldest
    text.Draw("33", Style(), box);
    EXPECT_EQ(text.CachedBlocks(), 2u);
    EXPECT_LE(text.CachedBytes(), 2 * block + block / 2);
    EXPECT_EQ(text.Rasterisations(), 3);
    text.Draw("11", Style(), box);
    EXPECT_EQ(text.Rasterisations(), 3);
    text.Draw("22", Style(), box);
    EXPECT_EQ(text.Rasterisations(), 4);

    // A block as large as several takes their room: the cap is on bytes, not blocks.
    text.Draw("22222222", Style(), box);
    EXPECT_EQ(text.CachedBlocks(), 1u);
}

// A half-size output rasterises each block at its own pixel size: a quarter of
// the pixels, with the ink where the full-size block puts it, scaled; a block
// that wraps keeps its lines.
TEST(TextScaleTest, AHalfSizeOutputRendersBlocksAtItsOwnPixelSize) {
    SoftwareRenderer full(1080, 1920);
    SoftwareRenderer half(540, 960);
    TextRenderer fullText(full);
    TextRenderer halfText(half);
    TextStyle outlined = Style();
    outlined.outlineWidth = 6;
    const struct {
        const char* text;
        TextStyle style;
    } cases[] = {{"سلام دنیا", Style()}, {"سلام دنیا، روز خوبی است", outlined}};
    const Quad box{{0, 0}, {420, 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextureHandle big = fullText.Render(c.text, c.style, box.size.x);
        const TextureHandle small = halfText.Render(c.text, c.style, box.size.x);
        ASSERT_TRUE(big && small);
        EXPECT_NEAR(small->Width(), big->Width() / 2.0, 4);
        EXPECT_NEAR(small->Height(), big->Height() / 2.0, 4);
        full.BeginFrame(Color::Black());
        fullText.Draw(c.text, c.style, box);
        half.BeginFrame(Color::Black());
        halfText.Draw(c.text, c.style, box);
        const Box a = Find(full.Pixels(), Ink);
        const Box b = Find(half.Pixels(), Ink);
        EXPECT_NEAR(b.left, a.left / 2.0, 4);
        EXPECT_NEAR(b.right, a.right / 2.0, 4);
        EXPECT_NEAR(b.top, a.top / 2.0, 4);
        EXPECT_NEAR(b.bottom, a.bottom / 2.0, 4);
    }
    EXPECT_GT(fullText.Layout("سلام دنیا، روز خوبی است", outlined, box.size.x).lines.size(), 1u);
}

// A frame's blocks rasterised on other threads while it is recorded, then put
// in place of their stand-ins, show the pixels of blocks rasterised at once.
TEST(TextDeferredTest, BlocksRasterisedElsewhereShowAsIfDrawnAtOnce) {
    TextStyle outlined = Style(48);
    outlined.outlineWidth = 4;
    outlined.outlineColor = {0.2f, 0.1f, 0.05f, 1};
    const struct Block {
        const char* text;
        TextStyle style;
        Quad box;
    } blocks[] = {{"سلام دنیا", Style(), {{0, 300}, {1000, 200}}},
                  {"بازی آفلاین", outlined, {{0, 0}, {1000, 200}}},
                  {"سکه ۱۲۳", Style(40), {{0, -300}, {1000, 200}}}};
    SoftwareRenderer direct(540, 960);
    {
        TextRenderer text(direct);
        direct.BeginFrame(Color::Black());
        for (const Block& block : blocks)
            text.Draw(block.text, block.style, block.box);
        direct.Pixels();
    }
    const struct Case {
        const char* name;
        bool runJobs;        // false: the workers drop them, as at shutdown
        bool askForTexture;  // a caller wants the first block's texture meanwhile
        std::size_t budget;  // bytes; a tiny one lets blocks go before they are done
    } cases[] = {{"run on another thread", true, false, 1 << 24},
                 {"dropped by the workers", false, false, 1 << 24},
                 {"its texture asked for while it rasterises", true, true, 1 << 24},
                 {"let go of by the cache before it is done", true, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoftwareRenderer renderer(540, 960);
        TextRenderer text(renderer, c.budget);
        std::vector<std::jthread> threads;  // joined before the text renderer goes
        int jobs = 0;
        text.SetBackgroundWork([&](std::function<void()> job) {
            ++jobs;
            if (c.runJobs)
                threads.emplace_back(std::move(job));
        });
        RecordingRenderer recorder(renderer);
        recorder.BeginFrame(Color::Black());
        text.DeferRasterising();
        for (const Block& block : blocks)
            text.Draw(recorder, block.text, block.style, block.box);
        if (c.askForTexture) {
            const TextureHandle first =
                text.Render(blocks[0].text, blocks[0].style, blocks[0].box.size.x);
            ASSERT_TRUE(first);
            EXPECT_GT(first->Width(), 0);
        }
        DisplayList frame = recorder.Take();
        text.FinishDeferred(frame);
        EXPECT_EQ(jobs, 3);
        int drawn = 0;
        for (const DrawCommand& command : frame.commands) {
            if (command.kind != DrawCommand::Kind::Texture)
                continue;
            ++drawn;
            ASSERT_TRUE(command.texture);
            EXPECT_GT(command.texture->Width(), 0) << "a stand-in left in the frame";
        }
        EXPECT_EQ(drawn, 3);
        renderer.Replay(frame);
        const SDL_Surface& got = renderer.Pixels();
        const SDL_Surface& want = direct.Pixels();
        ASSERT_EQ(got.pitch, want.pitch);
        EXPECT_EQ(std::memcmp(got.pixels, want.pixels, static_cast<std::size_t>(got.pitch) * got.h),
                  0);
    }
}

TEST(TextHeadlessTest, MeasuresAndCountsWithoutMakingPixels) {
    HeadlessRenderer headless;
    TextRenderer text(headless);
    SoftwareRenderer software(108, 192);
    TextRenderer reference(software);
    headless.BeginFrame();
    text.Draw("سلام", Style(), {{0, 0}, {800, 200}});
    EXPECT_EQ(headless.Stats().textures, 1);
    EXPECT_EQ(text.Rasterisations(), 0);
    EXPECT_EQ(text.Measure("سلام دنیا", Style(), 300),
              reference.Measure("سلام دنیا", Style(), 300));
}

}  // namespace
}  // namespace engine
