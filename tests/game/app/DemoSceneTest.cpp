/*
 * Boots the demo scene on the test runtime and checks it from the outside, by its pixels and by
 * its reaction to taps and typing. The drawing test finds the box around pixels of a text's colour
 * inside that text's canvas rectangle and compares it with the font size and the measured text
 * size. The greeting test taps the centres of the same kind of rectangles, so it needs no fixed
 * positions and survives a change of layout.
 */
#include "game/app/DemoScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/render/SoftwareRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "tests/engine/render/PixelProbe.h"
#include "tests/support/TestRuntime.h"

// The demo scene drawn by the software renderer at 1080 x 1920, where a
// canvas unit is a pixel.
namespace game {
namespace {

using engine::Rect;
using test_pixels::Box;
using test_pixels::Rgba;

class DemoSceneTest : public ::testing::Test {
protected:
    DemoSceneTest() {
        // The scene has to be registered before Boot can find it by name. The one step lets a
        // frame run before a test looks at the objects.
        RegisterDemoScene(test.runtime());
        test.runtime().Boot(kDemoScene);
        test.Step();
    }
    engine::GameObject& Find(const char* path) {
        engine::GameObject* object = test.runtime().FindObject(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // The pixels of a canvas rectangle that match, as a box in pixels.
    Box InkIn(const Rect& area, const std::function<bool(Rgba)>& match) {
        const SDL_Surface& pixels = test.RenderFrame().Pixels();
        // Starts inside out, so the first matching pixel sets all four sides. If nothing matches,
        // `right` is still -1 and an empty box is returned instead of this one.
        Box box{pixels.w, pixels.h, -1, -1};
        // The canvas has its origin at the centre with y up, while pixels count from the top left
        // with y down, so x becomes 540 + x and y becomes 960 - y. A rectangle at (-100, 50) of
        // 200 x 40 covers columns 440 to 640 and rows 870 to 910. The limits keep the scan inside
        // the surface.
        const int left = std::max(0, static_cast<int>(540 + area.x));
        const int right = std::min(pixels.w - 1, static_cast<int>(540 + area.x + area.width));
        const int top = std::max(0, static_cast<int>(960 - area.y - area.height));
        const int bottom = std::min(pixels.h - 1, static_cast<int>(960 - area.y));
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (!match(test_pixels::At(pixels, x, y)))
                    continue;
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
        return box.right < 0 ? Box{} : box;
    }
    Rect CanvasRect(engine::GameObject& object) {
        return engine::CanvasBounds(object.GetTransform(), engine::ViewMapping{});
    }

    engine::testing::TestRuntime test;
};

// Compares channel by channel and leaves alpha out. The tolerance lets in pixels whose colour is
// slightly blended at the edge of a glyph.
bool Near(Rgba p, int r, int g, int b, int tolerance) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
           std::abs(p.b - b) <= tolerance;
}

TEST_F(DemoSceneTest, TheTitleAndTheMessageDrawGlyphsOfTheirSize) {
    // Written before the backdrop is hidden, so the saved image shows the whole scene.
    ASSERT_TRUE(test.RenderToPng(::testing::TempDir() + "demo-scene.png"));

    // Without the picture behind, only the letters have the title's colour.
    Find("Backdrop").SetActive(false);
    engine::GameObject& title = Find("Canvas/Title");
    const auto& titleText = *title.GetComponent<engine::Text>();
    const Box titleInk =
        InkIn(CanvasRect(title), [](Rgba p) { return Near(p, 0xff, 0xf4, 0xd6, 24); });
    ASSERT_FALSE(titleInk.Empty());
    // Persian at 132 px: an em or so tall with the dots, never a sliver or the whole box.
    EXPECT_GE(titleInk.Height(), 0.6 * titleText.FontSize());
    EXPECT_LE(titleInk.Height(), 1.4 * titleText.FontSize());
    // The ink may be a little narrower than the measured width, because glyphs have empty space at
    // their sides, but it must not be wider.
    const float measured = titleText.PreferredWidth();
    EXPECT_GE(titleInk.Width(), 0.8 * measured);
    EXPECT_LE(titleInk.Width(), measured);
    EXPECT_NEAR((titleInk.left + titleInk.right) / 2.0, 540, 12);  // centred

    engine::GameObject& message = Find("Canvas/Panel/Message");
    const auto& messageText = *message.GetComponent<engine::Text>();
    const Box messageInk =
        InkIn(CanvasRect(message), [](Rgba p) { return Near(p, 0x2b, 0x2f, 0x3a, 40); });
    ASSERT_FALSE(messageInk.Empty());
    // Several wrapped lines of 44 px text, within the message's width.
    const float lines = messageText.PreferredSize(message.GetTransform().Size().x).y;
    // `lines` is the height of the wrapped text, not a count. The ink is shorter than that by the
    // gaps above the first line and below the last, hence 0.75. The next check asks for at least 3
    // * 44 = 132 pixels, which a single line could not reach.
    EXPECT_GE(messageInk.Height(), 0.75 * lines);
    EXPECT_GE(messageInk.Height(), 3 * messageText.FontSize());
    EXPECT_LE(messageInk.Width(), message.GetTransform().Size().x);
    EXPECT_GE(messageInk.Width(), 0.7 * message.GetTransform().Size().x);
}

TEST_F(DemoSceneTest, TheNameAndTheButtonGreetThePlayer) {
    engine::GameObject& field = Find("Canvas/Panel/NameField");
    engine::GameObject& button = Find("Canvas/Panel/StartButton");
    const auto centre = [&](engine::GameObject& o) { return CanvasRect(o).Center(); };
    test.Tap(centre(button));  // no name yet: nothing
    // The reference is taken once and read again after the second tap. `rfind` with position 0
    // returns 0 only when the text begins with the greeting, so any other result means the first
    // tap did not greet.
    const auto& message = *Find("Canvas/Panel/Message").GetComponent<engine::Text>();
    EXPECT_NE(message.GetText().rfind("سلام ", 0), 0u);

    test.Tap(centre(field));
    test.TypeText("مریم");
    ASSERT_TRUE(test.RenderToPng(::testing::TempDir() + "demo-scene-typed.png"));
    // This tap also lands outside the field, so the typed name has to survive the end of the edit
    // for the greeting to use it.
    test.Tap(centre(button));
    EXPECT_EQ(field.GetComponent<engine::InputField>()->GetText(), "مریم");
    EXPECT_EQ(message.GetText(), "سلام مریم! آماده‌ای؟");
}

}  // namespace
}  // namespace game
