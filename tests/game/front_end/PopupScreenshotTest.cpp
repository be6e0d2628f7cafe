/*
 * Renders the message popup over a menu-like scene and judges the picture by its pixels: how far
 * the ink-coloured letters spread inside the text's box, and how dark a corner outside the window
 * is. The popup has to finish opening before the frame is drawn, or the measured sizes would
 * belong to a half-open window. The picture is also written to the temporary folder as a PNG.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/SoftwareRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ImgAssetName.h"
#include "game/core/Palette.h"
#include "game/core/UserMessages.h"
#include "game/front_end/PopupKit.h"
#include "tests/engine/render/PixelProbe.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game {
namespace {

using testing::FrontEndTestRuntime;

// A menu-like scene for the popup to cover.
void BuildBackdrop(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    PopupKit::AddImage(canvas, "Background", "BgMenu", {0, 0}, PopupKit::kScreen, {"Background"});
    engine::Text& title = PopupKit::AddText(canvas, "Title", "پیوژ", {0, 700}, {900, 200}, 120);
    title.SetColor(Palette::kCream);
    title.SetOutline(6, Palette::kInk);
    PopupKit::AddTextButton(canvas, "Play", "SquareGreen", "بازی", {0, -500}, {480, 192});
}

TEST(PopupScreenshotTest, AMessageInPersianOverAScene) {
    FrontEndTestRuntime f;
    f.runtime.RegisterScene("Backdrop", &BuildBackdrop);
    f.Install({}, "Backdrop");
    auto& message = f.Resolve<PopupMessage>();
    message
        .Show(std::string(UserMessages::DISCONNECTED_FROM_INTERNET),
              std::string(ImgAssetName::Disconnect))
        .Forget();
    f.test.Advance(0.6);
    // An assertion, because the measurements below mean nothing while the window is still scaling.
    ASSERT_FLOAT_EQ(message.hull->GetTransform().LocalScale().x, 1);

    const std::filesystem::path png =
        std::filesystem::path(::testing::TempDir()) / "popup-message.png";
    ASSERT_TRUE(f.test.RenderToPng(png));

    // The message's letters, in the ink colour, fill two lines of its box.
    const SDL_Surface& pixels = f.test.RenderFrame().Pixels();
    const engine::Transform& box = message.messageText->GetTransform();
    const engine::Vec2 centre = box.Position();
    const engine::Vec2 size = box.Size();
    // Starts inside out, with left and top at the far edges and right and bottom at -1, so the
    // first ink pixel sets all four sides and a picture without ink leaves the box empty.
    test_pixels::Box ink{pixels.w, pixels.h, -1, -1};
    // Canvas points count from the centre with y upwards, pixels from the top left with y
    // downwards. A point (x, y) is thus pixel (540 + x, 960 - y), and a y of 100 lies in row 860.
    for (int y = int(960 - centre.y - size.y / 2); y < int(960 - centre.y + size.y / 2); ++y) {
        for (int x = int(540 + centre.x - size.x / 2); x < int(540 + centre.x + size.x / 2); ++x) {
            const test_pixels::Rgba p = test_pixels::At(pixels, x, y);
            // Adds up the distance from the ink colour over three channels, leaving room for
            // softened letter edges. (100, 70, 60) is 10 + 12 + 18 = 40 away and counts as ink.
            if (std::abs(p.r - 0x5A) + std::abs(p.g - 0x3A) + std::abs(p.b - 0x2A) > 60)
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.Width(), 0.6 * size.x);
    EXPECT_LE(ink.Width(), size.x);
    // A height of 1.6 font sizes is more than a single line of letters would fill, so the text
    // must have wrapped.
    EXPECT_GE(ink.Height(), 1.6 * message.messageText->FontSize());
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 540 + centre.x, 20);  // centred lines
    // Around the window the scene is shaded by the overlay.
    const test_pixels::Rgba corner = test_pixels::At(pixels, 1060, 20);
    // The sum allows an average of less than 80 per channel.
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 80);
}

}  // namespace
}  // namespace game
