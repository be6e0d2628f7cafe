// The offline word-game scene with a level of six answers in four rows
// (stored level 922): setting the level up (the scene built and injected, the
// grid packed, its rows, words and cells made and numbered, the wheel built
// and shuffled), and one frame of the laid-out scene while a finger drags
// over the wheel, headless and drawn by the software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/host/EngineHost.h"
#include "engine/input/Camera2D.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene_view/SceneRenderer.h"
#include "engine/text/TextRenderer.h"
#include "game/core/GameMode.h"
#include "game/core/GameRuntime.h"
#include "game/core/IMessagePopup.h"
#include "game/economy/GemManager.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/economy/PrizeQueue.h"
#include "game/economy/PrizeRepository.h"
#include "game/economy/RateUsHistory.h"
#include "game/economy/VexaAd.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/FrontEndObjects.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/PopupConfirm.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/ScreenFader.h"
#include "game/front_end/VexaSfx.h"
#include "game/persistence/DatabaseBindings.h"
#include "game/persistence/ExtraWordRepository.h"
#include "game/persistence/OfflineWordGameRepository.h"
#include "game/persistence/StepJournal.h"
#include "game/word_game/BannerAdShower.h"
#include "game/word_game/OfflineGameplayScene.h"
#include "game/word_game/OfflineLevelLoader.h"
#include "game/word_game/Pan.h"
#include "game/word_game/WordRegion.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr double kFrame = 1.0 / 60;

game::GameLevelStructure Level() {
    const std::vector<std::u32string> answers = {
        U"\u0627\u0631\u0632\u0634",       U"\u0628\u0627\u0631\u0634",
        U"\u0622\u0628\u0634\u0627\u0631", U"\u0627\u0628\u0632\u0627\u0631",
        U"\u0628\u0627\u0632\u0627\u0631", U"\u0628\u0627\u0627\u0631\u0632\u0634"};
    return {game::OfflineLevelLoader::GetAllLetters(answers), answers};
}

struct Gameplay {
    Gameplay() {
        engine::Log::SetStandardErrorEnabled(false);
        engine::EngineHost::Options options;
        options.display = engine::EngineHost::Display::Headless;
        auto frameClock = std::make_unique<engine::ManualFrameClock>();
        clock = frameClock.get();
        options.frameClock = std::move(frameClock);
        options.dataFolder = data.path();
        options.assetsFolder = QUOREL_ASSETS_DIR;
        options.audio = false;
        options.simulatedDevice = true;
        options.defaultFont = {"fonts/NotoSansArabic-Regular.ttf", {"fonts/NotoSans-Regular.ttf"}};
        // What the scene's components require of the application-wide container,
        // bound as the game binds it.
        options.projectInstaller = [](engine::Container& c) {
            game::BuildFrontEndObjects(c.Root());
            c.Bind<game::PopupMessage, game::IMessagePopup>().FromComponentInHierarchy();
            c.Bind<game::ScreenFader>().FromComponentInHierarchy();
            c.Bind<game::CSceneManager>().FromNewComponentOnRoot();
            c.Bind<game::PopupConfirm>().FromComponentInHierarchy();
            c.Bind<game::PopupRateUs>().FromComponentInHierarchy();
            game::BindDatabaseServices(c);
            c.Bind<game::RateUsHistory>().FromNewComponentOnRoot().Eager();
            c.Bind<game::VexaAd>().FromNewComponentOnRoot().Eager();
            c.Bind<game::BannerAdShower>().FromNewComponentOnRoot().Eager();
            c.Bind<game::OfflineWordGameRepository>().FromNew().Eager();
            c.Bind<game::FileRepository::ExtraWordRepository>().FromNewComponentOnRoot().Eager();
            c.Bind<game::LevelOrderNumber>().FromNewComponentOnRoot().Eager();
            c.Bind<game::ZubManager>().FromNewComponentOnRoot().Eager();
            c.Bind<game::GemManager>().FromNewComponentOnRoot().Eager();
            c.Bind<game::VexaSfx>().FromNewComponentOnRoot();
            c.Bind<game::PrizeRepository>().FromNew([](engine::Resolver&) {
                return std::make_unique<game::PrizeRepository>(std::vector<game::PrizeTemplate*>{});
            });
            c.Bind<game::PrizeQueue>().FromNew([](engine::Resolver& r) {
                return std::make_unique<game::PrizeQueue>(r.Resolve<game::PrizeRepository>(),
                                                          r.Resolve<game::StepJournal>());
            });
        };
        host = std::make_unique<engine::EngineHost>(std::move(options));
        engine::Runtime& runtime = host->GetRuntime();
        game::GameRuntime::Install(runtime);
        runtime.Services().Get<engine::PlayerPrefs>().SetInt(game::ZubManager::prefKey, 100);
        game::GameMode::Ins().Mode = game::EGameModes::Offline;
        game::OfflineGameplayScene::Register(runtime);
        runtime.Boot("OfflineGameplay");
        LayLevel();
    }
    ~Gameplay() {
        text.reset();
        renderer.reset();
        host.reset();
    }

    void Step() {
        clock->Advance(kFrame);
        host->GetRuntime().Step();
    }
    // As the grid and the wheel do at their start; then the frames in which
    // the rows, words and cells set themselves up and apply the record.
    void LayLevel() {
        game::WordRegion::Ins()->Load(level);
        game::Pan& pan = *host->GetRuntime().FindObjectOfType<game::Pan>();
        pan.Load(level);
        pan.Shuffle();
        for (int i = 0; i < 8; ++i)
            Step();
    }
    void Reload() {
        host->GetRuntime().LoadScene("OfflineGameplay");
        Step();
        LayLevel();
    }
    engine::Vec2 SlotOnScreen(int slot) {
        engine::Runtime& runtime = host->GetRuntime();
        const game::Pan& pan = *runtime.FindObjectOfType<game::Pan>();
        return engine::Camera2D::Main(runtime)->WorldToScreen(
            pan.letterPositions.at(static_cast<std::size_t>(slot)));
    }
    void Draw() {
        if (!renderer) {
            renderer = std::make_unique<engine::SoftwareRenderer>(1080, 1920);
            text = std::make_unique<engine::TextRenderer>(*renderer);
        }
        host->GetRuntime().Services().Get<engine::SceneRenderer>().Draw(*renderer, *text);
        benchmark::DoNotOptimize(renderer->Pixels().pixels);
    }

    engine::testing::TempFolder data;
    game::GameLevelStructure level = Level();
    engine::ManualFrameClock* clock = nullptr;
    std::unique_ptr<engine::EngineHost> host;
    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::TextRenderer> text;
};

void BM_LevelSetUp(benchmark::State& state) {
    Gameplay gameplay;
    for (auto _ : state)
        gameplay.Reload();
}
BENCHMARK(BM_LevelSetUp)->Unit(benchmark::kMillisecond);

// A finger held on the wheel, moving between two slots: the drag's nearest
// slot and smoothed line every frame, with tweens, the mascot and the rest.
void BM_SceneFrameWhileSwiping(benchmark::State& state) {
    Gameplay gameplay;
    auto& input = gameplay.host->GetRuntime().Services().Get<engine::InputSystem>();
    const engine::Vec2 first = gameplay.SlotOnScreen(0);
    const engine::Vec2 second = gameplay.SlotOnScreen(1);
    input.QueuePointerDown(first);
    gameplay.Step();
    bool onFirst = true;
    for (auto _ : state) {
        input.QueuePointerMove((onFirst = !onFirst) ? first : second);
        gameplay.Step();
    }
}
BENCHMARK(BM_SceneFrameWhileSwiping)->Unit(benchmark::kMicrosecond);

// The scene's frame drawn at 1080 x 1920 by the software renderer, after a
// first draw has rasterised the sprites and texts: as it idles (a button
// pulses), while a finger drags over the wheel, and from scratch every time
// (the clear colour changes, so nothing of the last frame can be kept).
void BM_SceneFrameDrawn(benchmark::State& state) {
    Gameplay gameplay;
    gameplay.Draw();
    for (auto _ : state) {
        gameplay.Step();
        gameplay.Draw();
    }
}
BENCHMARK(BM_SceneFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_SceneFrameDrawnWhileSwiping(benchmark::State& state) {
    Gameplay gameplay;
    auto& input = gameplay.host->GetRuntime().Services().Get<engine::InputSystem>();
    const engine::Vec2 first = gameplay.SlotOnScreen(0);
    const engine::Vec2 second = gameplay.SlotOnScreen(1);
    input.QueuePointerDown(first);
    gameplay.Step();
    gameplay.Draw();
    float t = 0;
    for (auto _ : state) {
        t = t >= 1 ? 0 : t + 0.1f;
        input.QueuePointerMove(first + (second - first) * t);
        gameplay.Step();
        gameplay.Draw();
    }
}
BENCHMARK(BM_SceneFrameDrawnWhileSwiping)->Unit(benchmark::kMillisecond);

void BM_SceneFrameDrawnFromScratch(benchmark::State& state) {
    Gameplay gameplay;
    engine::Camera2D& camera = *engine::Camera2D::Main(gameplay.host->GetRuntime());
    gameplay.Draw();
    bool dark = false;
    for (auto _ : state) {
        camera.SetBackgroundColor((dark = !dark) ? engine::Color::Black() : engine::Color::White());
        gameplay.Step();
        gameplay.Draw();
    }
}
BENCHMARK(BM_SceneFrameDrawnFromScratch)->Unit(benchmark::kMillisecond);

}  // namespace
