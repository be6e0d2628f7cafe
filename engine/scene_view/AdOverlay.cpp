/*
 * Paints the overlay back to front: backdrop, tinted panel, play mark, sweeping bar, then the
 * countdown badge and its digits. The animation is computed from the time passed in and the digits
 * from the video's remaining seconds, so no state is kept between calls.
 */
#include "engine/scene_view/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/TextRenderer.h"

namespace engine {
namespace {

constexpr Color kBackdrop = Color::Hex(0x0b0c12);
constexpr Vec2 kScreenSize{960, 540};
constexpr float kBadgeRadius = 64;
constexpr Vec2 kBadgeCentre{540 - 110, 960 - 110};
constexpr float kDigitsSize = 64;

// A slow cycle through calm hues, so the panel visibly plays.
Color Hue(double time) {
    const float t = static_cast<float>(time) * 0.6f;
    return {0.35f + 0.25f * std::sin(t), 0.35f + 0.25f * std::sin(t + 2.1f),
            0.45f + 0.25f * std::sin(t + 4.2f), 1};
}

}  // namespace

void DrawAdOverlay(Renderer& renderer, TextRenderer& text, const FontFace& font,
                   const SimulatedAdNetwork::Video& video, double time) {
    const Rect canvas = renderer.View().CanvasRect();
    renderer.FillRect(Quad::FromRect(canvas), kBackdrop);
    renderer.FillRect({{0, 0}, kScreenSize}, Hue(time), 24);
    // A play mark, and a bar that sweeps across the panel.
    const Vec2 play[] = {{-50, 70}, {-50, -70}, {70, 0}, {-50, 70}};
    renderer.DrawPolyline(play, 14, Color{1, 1, 1, 0.9f});
    // The fraction restarts every 2 units of time; at time 3 it is 0.5, which puts the bar's x at
    // 0.
    const float sweep = static_cast<float>(std::fmod(time * 0.5, 1.0));
    renderer.FillRect(
        {{-kScreenSize.x / 2 + sweep * kScreenSize.x, -kScreenSize.y / 2 + 12}, {120, 12}},
        Color{1, 1, 1, 0.6f});

    renderer.DrawCircle(kBadgeCentre, kBadgeRadius, Color{0, 0, 0, 0.7f});
    // Rounds up, so 4.2 shows 5 and 0 appears only once nothing remains; negative values count as
    // 0.
    const int seconds = static_cast<int>(std::ceil(std::max(video.remainingSeconds, 0.0f)));
    // Without a font file the badge stays, but has no digits.
    if (font.file.empty())
        return;
    TextStyle style;
    style.font = font;
    style.size = kDigitsSize;
    style.alignment = TextAlignment::Center;
    style.direction = TextDirection::LeftToRight;
    text.Draw(renderer, std::to_string(seconds), style,
              {kBadgeCentre, {2 * kBadgeRadius, 2 * kBadgeRadius}});
}

}  // namespace engine
