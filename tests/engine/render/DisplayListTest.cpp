/*
 * Checks that a recorded frame can be shortened by dropping what lies hidden beneath an opaque
 * rectangle over the whole canvas, and that it stays as it was when something could still show.
 * Draw calls go into a RecordingRenderer, Take hands over the list, and DropCovered edits it
 * against the canvas rectangle of the target's view. The second test shows the gain: frames that
 * differ only under the cover become equal.
 */
#include "engine/render/DisplayList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/HeadlessRenderer.h"

namespace engine {
namespace {

constexpr Color kCover = Color::Hex(0x000000);
constexpr Color kBeneath = Color::Hex(0x336699);

// The canvas is 1080 x 1920 units about the origin.
const Quad kWholeCanvas{{0, 0}, {1080, 1920}};

struct CoverCase {
    std::string name;
    std::function<void(Renderer&)> drawCover;
    bool hides;
};

TEST(DisplayListTest, AnOpaqueRectangleOverTheWholeCanvasHidesWhatCameBefore) {
    const CoverCase cases[] = {
        {"opaque, exactly the canvas", [](Renderer& r) { r.FillRect(kWholeCanvas, kCover); }, true},
        {"larger than the canvas",
         [](Renderer& r) {
             // Doubled about its centre at x = 10, it spans -1070 to 1090 across, well past the
             // canvas edges at -540 and 540.
             r.FillRect({{10, 0}, {1080, 1920}, {0.5f, 0.5f}, 0, {2, 2}}, kCover);
         },
         true},
        {"mirrored",
         [](Renderer& r) {
             r.FillRect({{0, 0}, {1080, 1920}, {0.5f, 0.5f}, 0, {-1, 1}}, kCover);
         },
         true},
        {"nearly opaque",
         [](Renderer& r) {
             r.FillRect(kWholeCanvas, {0, 0, 0, 0.99f});
         },
         false},
        {"one unit short of the top",
         [](Renderer& r) {
             // Centred at -0.5 and 1919 high, it runs from -960 to 959, while the canvas ends at
             // 960.
             r.FillRect({{0, -0.5f}, {1080, 1919}}, kCover);
         },
         false},
        {"rounded corners", [](Renderer& r) { r.FillRect(kWholeCanvas, kCover, 4); }, false},
        {"turned, its corners past the canvas' but not its edges",
         [](Renderer& r) {
             // Its bounding box reaches about 698 by 1039 units from the centre, so a test of the
             // box alone would accept it, yet the canvas corners stay bare.
             r.FillRect({{0, 0}, {1080, 1920}, {0.5f, 0.5f}, 10}, kCover);
         },
         false},
        {"inside a clip",
         [](Renderer& r) {
             r.PushClip({-540, -960, 1080, 1000});
             r.FillRect(kWholeCanvas, kCover);
             r.PopClip();
         },
         false},
        {"after a clip is popped",
         [](Renderer& r) {
             r.PushClip({-540, -960, 1080, 1000});
             r.PopClip();
             r.FillRect(kWholeCanvas, kCover);
         },
         true},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRenderer target;
        RecordingRenderer recorder(target);
        recorder.BeginFrame(Color::White());
        recorder.FillRect({{0, 0}, {100, 100}}, kBeneath);
        recorder.DrawCircle({50, 50}, 20, kBeneath);
        c.drawCover(recorder);
        recorder.FillRect({{0, 0}, {10, 10}}, Color::White());  // drawn over the cover
        DisplayList frame = recorder.Take();
        // DropCovered changes the list in place, so a copy is kept to compare with.
        const DisplayList recorded = frame;

        frame.DropCovered(target.View().CanvasRect());

        if (!c.hides) {
            EXPECT_EQ(frame, recorded);
            continue;
        }
        ASSERT_EQ(frame.commands.size(), 3u);
        EXPECT_EQ(frame.commands[0].kind, DrawCommand::Kind::Clip);
        EXPECT_EQ(frame.commands[0].clip, target.View().CanvasRect());
        // One draw follows the cover in each case, which makes the cover the second to last
        // command recorded.
        EXPECT_EQ(frame.commands[1], recorded.commands[recorded.commands.size() - 2]);
        EXPECT_EQ(frame.commands[2], recorded.commands.back());
        // The clear was recorded as white and takes the cover's colour. Without that, frames with
        // different clears under the same cover would still compare unequal.
        EXPECT_EQ(frame.clear, kCover);
    }
}

TEST(DisplayListTest, FramesThatDifferOnlyBeneathACoverCompareEqual) {
    HeadlessRenderer target;
    RecordingRenderer recorder(target);
    const auto covered = [&](Color clear, Vec2 boxAt) {
        recorder.BeginFrame(clear);
        recorder.FillRect({boxAt, {100, 100}}, kBeneath);
        recorder.FillRect(kWholeCanvas, kCover);
        DisplayList frame = recorder.Take();
        frame.DropCovered(target.View().CanvasRect());
        return frame;
    };
    EXPECT_EQ(covered(Color::White(), {0, 0}), covered(kBeneath, {200, 300}));
}

}  // namespace
}  // namespace engine
