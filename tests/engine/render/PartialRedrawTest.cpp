#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/DisplayList.h"
#include "engine/render/SoftwareRenderer.h"
#include "tests/support/TempFolder.h"

// A frame that differs from the last in a small part is drawn again only
// there, every layer above and below the change included. Whatever changes,
// the pixels must be those a fresh renderer lands for that frame.
namespace engine {
namespace {

struct Frame {
    const char* change;
    float lineEnd = 100;     // a line under the letters, as a swipe draws it
    float movedX = 0;        // a sprite under a translucent panel
    float turn = 12;         // a turned letter over the line
    float scale = 1;         // a sprite growing, as in a tween
    bool badge = false;      // a command added over everything
    float clipWidth = 1080;  // a clip over the lower half
};

TEST(PartialRedrawTest, AFrameRedrawnWhereItChangedLandsWhatAFreshRendererLands) {
    engine::testing::TempFolder dir;
    const std::string file = (dir.path() / "soft.svg").string();
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">
        <circle cx="25" cy="25" r="24" fill="#ffcc00" fill-opacity="0.7"/>
        <rect x="50" y="0" width="50" height="50" fill="#00ff00"/></svg>)";
    const Sprite soft = Sprite::Load(file);
    // Each sprite at sizes far apart, so no first frame shows a stand-in and
    // the partial frames start from layers drawn only once.
    const std::string letterFile = (dir.path() / "letter.svg").string();
    std::ofstream(letterFile) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
        <circle cx="5" cy="5" r="4.5" fill="#ffffff" fill-opacity="0.85"/>
        <rect x="3" y="2" width="2" height="6" fill="#203040"/></svg>)";
    const Sprite letter = Sprite::Load(letterFile);
    const Sprite halves = Sprite::Load(QUOREL_RENDER_FIXTURES "/halves.svg");
    const auto record = [&](RecordingRenderer& r, const Frame& f) {
        r.BeginFrame(Color::Hex(0x204060));
        // Stretched from a texture of another size, so SDL's own stretch and
        // the kept copies both come into play.
        r.DrawSprite(halves, {{0, 0}, {1080, 1920}});
        r.DrawSprite(soft, {{f.movedX - 200, 500}, {160, 80}});
        r.FillRect({{-150, 450}, {500, 300}}, {1, 1, 1, 0.4f}, 30);
        const std::vector<Vec2> line{{-100, -200}, {-100 + f.lineEnd, -200 + f.lineEnd / 2}};
        r.DrawPolyline(line, 24, {1, 0.5f, 0, 0.9f});
        r.DrawSprite(letter, {{-60, -180}, {140, 140}, {0.5f, 0.5f}, f.turn});
        r.DrawSprite(letter, {{200, -200}, {140, 140}, {0.5f, 0.5f}, -9});
        r.DrawSprite(halves, {{300, 300}, Vec2{100, 100} * f.scale});
        r.PushClip({-540, -960, f.clipWidth, 960});
        r.DrawSprite(soft, {{0, -600}, {900, 300}}, {1, 1, 1, 0.8f});
        r.PopClip();
        if (f.badge) {
            r.DrawCircle({-400, 800}, 40, {1, 0, 0, 1});
        }
    };
    const Frame frames[] = {
        {"first"},
        {"nothing"},
        {"the line grows", 160},
        {"the line grows again", 220},
        {"the line shrinks", 40},
        {"a sprite under the panel moves", 40, 30},
        {"the letter over the line turns", 40, 30, 20},
        {"the letter turns again", 40, 30, 25},
        {"a sprite grows", 40, 30, 25, 1.1f},
        {"it grows again", 40, 30, 25, 1.2f},
        {"it holds its size", 40, 30, 25, 1.2f},
        {"a badge is added", 40, 30, 25, 1.2f, true},
        {"the badge goes", 40, 30, 25, 1.2f, false},
        {"the clip narrows", 40, 30, 25, 1.2f, false, 700},
        {"the line grows under the narrow clip", 180, 30, 25, 1.2f, false, 700},
        // Drawn from kept pixels, the layers below the clip skip a frame.
        {"the clip widens", 180, 30, 25, 1.2f, false, 1080},
        {"the line shrinks after that", 60, 30, 25, 1.2f, false, 1080},
    };
    SoftwareRenderer kept(270, 480);
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.change);
        // Drawn again while a sprite shows a texture of another size, as the
        // scene renderer does, so both show the frame's settled picture.
        const auto draw = [&](SoftwareRenderer& target) {
            for (int pass = 0; pass == 0 || (target.NeedsRedraw() && pass < 3); ++pass) {
                RecordingRenderer recorder(target);
                record(recorder, f);
                target.Replay(recorder.Take());
                target.EndFrame();
            }
        };
        draw(kept);
        SoftwareRenderer fresh(270, 480);
        draw(fresh);
        const SDL_Surface& a = kept.Pixels();
        const SDL_Surface& b = fresh.Pixels();
        ASSERT_EQ(std::memcmp(a.pixels, b.pixels, static_cast<std::size_t>(a.pitch) * a.h), 0);
    }
    // Most changes were small enough to be drawn again in part.
    EXPECT_GE(kept.PartlyRedrawnFrames(), 8);
}

}  // namespace
}  // namespace engine
