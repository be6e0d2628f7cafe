// A typical frame of the game's interface in the software renderer at the
// full 1080x1920 and at the window's default 540x960: 50 sprites, most of them
// turned, 20 labels already in the text cache and a 30-point swipe line.
// Reported in milliseconds per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/SoftwareRenderer.h"
#include "engine/text/TextRenderer.h"

namespace {

using namespace engine;

constexpr int kSprites = 50;
constexpr int kLabels = 20;
constexpr int kLinePoints = 30;

struct Frame {
    Frame(int width, int height) : renderer(width, height), text(renderer) {
        sprite = Sprite::Load(QUOREL_RENDER_FIXTURES "/halves.svg");
        style.font = {QUOREL_ASSETS_DIR "/fonts/NotoSansArabic-Regular.ttf",
                      {QUOREL_ASSETS_DIR "/fonts/NotoSans-Regular.ttf"}};
        style.size = 48;
        for (int i = 0; i < kLabels; ++i) {
            labels.push_back("سطح " + std::to_string(i + 1) + " سکه");
        }
        for (int i = 0; i < kLinePoints; ++i) {
            const float t = static_cast<float>(i) / (kLinePoints - 1);
            line.push_back({-400 + 800 * t, -300 + 150 * std::sin(t * 6.28f)});
        }
    }

    void Draw() {
        renderer.BeginFrame(Color::Hex(0x203040));
        for (int i = 0; i < kSprites; ++i) {
            Quad quad{{-450.0f + (i % 10) * 100, -800.0f + (i / 10) * 360}, {90, 45}};
            quad.rotation = static_cast<float>((i * 7) % 30);
            renderer.DrawSprite(sprite, quad, {1, 1, 1, 0.9f});
        }
        for (int i = 0; i < kLabels; ++i) {
            text.Draw(labels[i], style, {{0, 900.0f - i * 90}, {900, 80}});
        }
        renderer.DrawPolyline(line, 30, {1, 0.6f, 0.2f, 1});
        renderer.EndFrame();
    }

    SoftwareRenderer renderer;
    TextRenderer text;
    Sprite sprite;
    TextStyle style;
    std::vector<std::string> labels;
    std::vector<Vec2> line;
};

void BM_TypicalFrame(benchmark::State& state) {
    Frame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    frame.Draw();  // fill the sprite and text caches, as after the first frame of a scene
    for (auto _ : state) {
        frame.Draw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TypicalFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

}  // namespace
