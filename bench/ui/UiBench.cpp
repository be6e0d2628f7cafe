// One frame of the demo scene (a world backdrop and mascot, a canvas with a
// title, a wrapped message, a field, a slider and a button) drawn by the
// software renderer, after the first frame has rasterised the sprites and
// texts: at the full 1080 x 1920 and at the window's default 540 x 960.
// Reported in milliseconds per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/host/EngineHost.h"
#include "engine/platform/Log.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene_view/SceneRenderer.h"
#include "engine/text/TextRenderer.h"
#include "game/app/DemoScene.h"
#include "tests/support/TempFolder.h"

namespace {

struct Demo {
    Demo(int width, int height) {
        engine::EngineHost::Options options;
        options.display = engine::EngineHost::Display::Headless;
        options.frameClock = std::make_unique<engine::ManualFrameClock>();
        options.dataFolder = data.path();
        options.assetsFolder = QUOREL_ASSETS_DIR;
        options.audio = false;
        options.simulatedDevice = true;
        options.dependencyInjection = false;
        options.defaultFont = {"fonts/NotoSansArabic-Regular.ttf", {"fonts/NotoSans-Regular.ttf"}};
        host = std::make_unique<engine::EngineHost>(std::move(options));
        game::RegisterDemoScene(host->GetRuntime());
        host->GetRuntime().Boot(game::kDemoScene);
        host->GetRuntime().Step();
        renderer = std::make_unique<engine::SoftwareRenderer>(width, height);
        text = std::make_unique<engine::TextRenderer>(*renderer);
        scene = &host->GetRuntime().Services().Get<engine::SceneRenderer>();
    }
    ~Demo() {
        text.reset();
        renderer.reset();
        host.reset();
    }

    void Draw() {
        scene->Draw(*renderer, *text);
        benchmark::DoNotOptimize(renderer->Pixels().pixels);
    }

    engine::testing::TempFolder data;
    std::unique_ptr<engine::EngineHost> host;
    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::TextRenderer> text;
    engine::SceneRenderer* scene = nullptr;
};

void BM_DemoFrameSoftware(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    Demo demo(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    demo.Draw();  // rasterises sprites and texts once
    for (auto _ : state)
        demo.Draw();
}
BENCHMARK(BM_DemoFrameSoftware)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond);

// The runtime's whole frame with the headless renderer: input, layout,
// update, tweens and the counted draw calls, without pixels.
void BM_DemoFrameHeadlessStep(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    Demo demo(1, 1);
    auto& clock = static_cast<engine::ManualFrameClock&>(demo.host->GetRuntime().GetFrameClock());
    for (auto _ : state) {
        clock.Advance(1.0 / 60);
        demo.host->GetRuntime().Step();
    }
}
BENCHMARK(BM_DemoFrameHeadlessStep)->Unit(benchmark::kMillisecond);

}  // namespace
