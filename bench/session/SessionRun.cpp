// A scripted session of the game in a real window, for measuring: from a fresh
// install, the splash and the map, five word levels (the first with its
// tutorial), a Sudoku with its intro and tutorial, and a 50-tile scroll of the
// map, with the input a player's finger would give. It runs the game's own
// loop at its own pace and prints, from the frames shown (FrameTimeLog):
// the time to the first frame and to the first interactive screen, the count
// of frames over 16, 34, 50 and 700 ms, the share of a core the game used
// while idle on the map and in a level, and the peak resident memory.
//
//   session_run [--frame-log FILE]
//
// bench/session/run-session runs it beside its floor under a virtual display.
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/di/DependencyInjection.h"
#include "engine/host/EngineHost.h"
#include "engine/input/Camera2D.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene_view/FrameTimeLog.h"
#include "engine/scene_view/SceneRenderer.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/GameScenes.h"
#include "game/app/GlobalInstaller.h"
#include "game/app/SplashScreen.h"
#include "game/core/ESceneNames.h"
#include "game/core/GameRuntime.h"
#include "game/core/OfflineGameMode.h"
#include "game/core/Progression.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/FadingEffect.h"
#include "game/front_end/TutManager.h"
#include "game/meta/CacheOfflineLevel.h"
#include "game/meta/LevelController.h"
#include "game/persistence/ProgressionManager.h"
#include "game/sudoku/ItemNumber.h"
#include "game/sudoku/ListCell.h"
#include "game/sudoku/SelectedCellManager.h"
#include "game/sudoku/SudokuButtons.h"
#include "game/sudoku/SudokuCell.h"
#include "game/word_game/BtnNextLevel.h"
#include "game/word_game/LetterFolding.h"
#include "game/word_game/LineWord.h"
#include "game/word_game/Pan.h"
#include "game/word_game/PopupOfflineVictory.h"
#include "game/word_game/TextPreview.h"
#include "game/word_game/WordRegion.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Task;
using engine::Vec2;
using Clock = std::chrono::steady_clock;

constexpr int kFrameRate = 60;
constexpr int kWordLevels = 5;
constexpr int kTilesScrolled = 50;
constexpr double kIdleSeconds = 5;

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

class Session {
public:
    Session(engine::Runtime& runtime, Clock::time_point start)
        : runtime_(runtime),
          scheduler_(runtime.Services().Get<engine::TaskScheduler>()),
          input_(runtime.Services().Get<engine::InputSystem>()),
          start_(start) {}

    // Plays the session; whatever happens, the game quits at its end.
    Task<> PlayThenQuit() {
        try {
            Task<> play = Play();
            co_await std::move(play);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "session: %s\n", e.what());
        }
        runtime_.Quit();
    }

    Task<> Play() {
        Task<> step1 = Until([this] { return Interactive(game::SCENE_NAMES::MAP); }, 30);
        co_await std::move(step1);
        interactiveMs_ = Since(start_);
        fadeSeconds_ = game::FadingEffect::GetDuration();
        Task<> step2 = MeasureIdle(mapIdle_);
        co_await std::move(step2);

        for (int level = 1; level <= kWordLevels; ++level) {
            std::fprintf(stderr, "session: word level %d\n", level);
            if (level == 1) {
                Task<> step3 = TapWorld(CurrentLevel());
                co_await std::move(step3);
            } else {
                Task<> step4 = TapUi(runtime_.FindObjectOfType<game::BtnNextLevel>());
                co_await std::move(step4);
            }
            Task<> step5 = Until(
                [] {
                    return game::WordRegion::Ins() != nullptr &&
                           game::WordRegion::Ins()->IsLoaded();
                },
                20);
            co_await std::move(step5);
            Task<> step6 = StepThroughTutorial();
            co_await std::move(step6);
            if (level == 2) {
                Task<> step7 = MeasureIdle(levelIdle_);
                co_await std::move(step7);
            }
            Task<> step8 = SolveWordLevel();
            co_await std::move(step8);
            Task<> step9 = Until([this] { return Shown<game::PopupOfflineVictory>(); }, 20);
            co_await std::move(step9);
            co_await scheduler_.Delay(1.5);
        }

        Project().Resolve<game::CSceneManager>().LoadScene(game::ESceneNames::Map, true);
        Task<> step10 = Until([this] { return Interactive(game::SCENE_NAMES::MAP); }, 20);
        co_await std::move(step10);
        std::fprintf(stderr, "session: sudoku\n");
        game::OfflineGameMode::Ins().GameMode = game::EOfflineGameMode::Sudoku;
        Project().Resolve<game::CSceneManager>().LoadScene(game::ESceneNames::Map, true);
        Task<> step11 = Until([this] { return Interactive(game::SCENE_NAMES::MAP); }, 20);
        co_await std::move(step11);
        Task<> step12 = TapWorld(CurrentLevel());
        co_await std::move(step12);
        Task<> step13 = Until([this] { return Board() != nullptr && Board()->IsLoaded(); }, 20);
        co_await std::move(step13);
        co_await scheduler_.Delay(1.0);
        if (auto* close = runtime_.FindObjectOfType<game::BtnClosePopupSudokuTutorial>()) {
            Task<> step14 = TapUi(close);
            co_await std::move(step14);
        }
        co_await scheduler_.Delay(0.5);
        Task<> step15 = StepThroughTutorial();
        co_await std::move(step15);
        Task<> step16 = SolveSudoku();
        co_await std::move(step16);
        Task<> step17 = Until([this] { return Shown<game::PopupOfflineVictory>(); }, 20);
        co_await std::move(step17);
        co_await scheduler_.Delay(1.5);

        std::fprintf(stderr, "session: the map, a long way down\n");
        // A long way down the word game's map.
        game::OfflineGameMode::Ins().GameMode = game::EOfflineGameMode::WordGame;
        game::ProgressionManager::Set(game::Progression::PLAYING_OFFLINE, 1000);
        Project().Resolve<game::CSceneManager>().LoadScene(game::ESceneNames::Map, true);
        Task<> step18 = Until([this] { return Interactive(game::SCENE_NAMES::MAP); }, 20);
        co_await std::move(step18);
        for (int i = 0; i < kTilesScrolled; ++i) {
            Task<> step19 = Drag({-400, -800}, {-400, 800}, 8);
            co_await std::move(step19);
        }
        co_await scheduler_.Delay(1.0);
        finished_ = true;
    }

    void Report(const std::string& frameLog) const {
        std::ifstream log(frameLog);
        int over16 = 0, over34 = 0, over50 = 0, over700 = 0, frames = 0;
        double first = -1, longest = 0, previousShown = 0;
        for (std::string line; std::getline(log, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            double shown = 0, interval = 0, work = 0;
            fields >> shown >> interval >> work;
            if (first < 0)
                first = shown;
            // After an idle wait the gap is no stall: the frame's own work is its time.
            const double frameStart = shown - work;
            const bool followsIdle =
                frames > 0 && frameStart - previousShown > 1.5 * 1000.0 / kFrameRate;
            const double time = frames == 0 ? work : followsIdle ? work : interval;
            over16 += time > 16.7 ? 1 : 0;
            over34 += time > 34 ? 1 : 0;
            over50 += time > 50 ? 1 : 0;
            over700 += time > 700 ? 1 : 0;
            longest = std::max(longest, time);
            previousShown = shown;
            ++frames;
        }
        std::printf("session: %s\n", finished_ ? "played through" : "STOPPED EARLY");
        std::printf("first frame shown        %8.0f ms\n", first);
        std::printf("first interactive screen %8.0f ms\n", interactiveMs_);
        std::printf("interactive bound        %8.0f ms (the splash's minimum and one fade)\n",
                    1000 * (game::SplashScreen::kSeconds + fadeSeconds_));
        std::printf("frames shown             %8d\n", frames);
        std::printf("frames over 16.7 ms      %8d\n", over16);
        std::printf("frames over 34 ms        %8d\n", over34);
        std::printf("frames over 50 ms        %8d\n", over50);
        std::printf("frames over 700 ms       %8d\n", over700);
        std::printf("longest frame            %8.1f ms\n", longest);
        std::printf("idle on the map          %8.1f %% of a core\n", mapIdle_);
        std::printf("idle in a level          %8.1f %% of a core\n", levelIdle_);
        std::printf("peak resident memory     %8ld kB\n", PeakResidentKb());
    }

private:
    engine::Container& Project() {
        return engine::DependencyInjection::Of(runtime_)->Project().GetContainer();
    }
    bool Interactive(std::string_view scene) const {
        const game::FadingEffect* fader = game::FadingEffect::Ins();
        const engine::CanvasGroup* cover = fader != nullptr ? fader->_canvasGroup.Get() : nullptr;
        return runtime_.ActiveScene()->Name() == scene && (cover == nullptr || cover->Alpha() <= 0);
    }
    template <class Popup>
    bool Shown() const {
        const Popup* popup = runtime_.FindObjectOfType<Popup>(true);
        return popup != nullptr && popup->GetGameObject().ActiveInHierarchy();
    }
    game::ListCell* Board() const { return runtime_.FindObjectOfType<game::ListCell>(); }
    const engine::Component* CurrentLevel() const {
        const int current = game::CacheOfflineLevel::CurrentOfflineLevel();
        for (auto* level : runtime_.FindObjectsOfType<game::LevelController>())
            if (level->Index() == current)
                return level;
        return nullptr;
    }

    Task<> Until(std::function<bool()> done, double seconds) {
        const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                           std::chrono::duration<double>(seconds));
        while (!done()) {
            if (Clock::now() > until)
                throw std::runtime_error("it waited in vain, on " + runtime_.ActiveScene()->Name());
            co_await scheduler_.NextFrame();
        }
    }
    // A wait with nothing to do: the loop may idle, as it would for a player.
    Task<> MeasureIdle(double& share) {
        co_await scheduler_.Delay(1.0);  // let what the screen was doing settle
        const double cpu = CpuSeconds();
        const Clock::time_point from = Clock::now();
        co_await scheduler_.Delay(kIdleSeconds);
        share = 100 * (CpuSeconds() - cpu) / (Since(from) / 1000);
    }
    // An ad's video covers the screen and takes no input: a player waits it out.
    Task<> NoAd() {
        const auto* ads = runtime_.Services().TryGet<engine::SimulatedAdNetwork>();
        while (ads != nullptr && ads->CurrentVideo() != nullptr)
            co_await scheduler_.NextFrame();
    }
    Task<> Tap(Vec2 canvasPoint) {
        Task<> ad = NoAd();
        co_await std::move(ad);
        input_.QueuePointerDown(canvasPoint);
        co_await scheduler_.NextFrame();
        input_.QueuePointerUp(canvasPoint);
        co_await scheduler_.Frames(3);
    }
    Task<> TapUi(const engine::Component* component) {
        if (component == nullptr)
            throw std::runtime_error("nothing to tap");
        Task<> step20 = Tap(component->GetTransform().Position());
        co_await std::move(step20);
    }
    Task<> TapWorld(const engine::Component* component) {
        if (component == nullptr)
            throw std::runtime_error("nothing to tap");
        const engine::Camera2D* camera = engine::Camera2D::Main(runtime_);
        const Vec2 at = camera->WorldToScreen(component->GetTransform().Position());
        std::fprintf(stderr, "session: tap %s at %.0f,%.0f\n", component->Name().c_str(), at.x,
                     at.y);
        Task<> tap = Tap(at);
        co_await std::move(tap);
    }
    Task<> Drag(Vec2 from, Vec2 to, int frames) {
        Task<> ad = NoAd();
        co_await std::move(ad);
        input_.QueuePointerDown(from);
        co_await scheduler_.NextFrame();
        for (int i = 1; i <= frames; ++i) {
            input_.QueuePointerMove(from + (to - from) * (static_cast<float>(i) / frames));
            co_await scheduler_.NextFrame();
        }
        input_.QueuePointerUp(to);
        co_await scheduler_.NextFrame();
    }
    // A fresh install's first visit plays the scene's tutorial: it starts
    // within moments, and ends after a tap on each of its steps.
    Task<> StepThroughTutorial() {
        game::TutManager& tutorial = Project().Resolve<game::TutManager>();
        const Clock::time_point until = Clock::now() + std::chrono::seconds(3);
        while (!tutorial.IsPlaying && Clock::now() < until)
            co_await scheduler_.NextFrame();
        while (tutorial.IsPlaying) {
            co_await scheduler_.Delay(1.2);  // its moves and the scale-in take taps no earlier
            Task<> step22 = Tap({0, -700});
            co_await std::move(step22);
        }
    }
    Vec2 Slot(int slot) const {
        const game::Pan& pan = *runtime_.FindObjectOfType<game::Pan>();
        return engine::Camera2D::Main(runtime_)->WorldToScreen(
            pan.letterPositions.at(static_cast<std::size_t>(slot)));
    }
    Task<> SolveWordLevel() {
        for (game::LineWord* word : game::WordRegion::Ins()->LineWords()) {
            if (word->IsShown())
                continue;
            const std::u32string letters = game::TextPreview::word();
            std::vector<bool> used(letters.size(), false);
            std::vector<int> slots;
            for (const char32_t letter : game::LetterFolding::Fold(word->answer)) {
                for (std::size_t j = 0; j < letters.size(); ++j) {
                    if (!used[j] && letters[j] == letter) {
                        used[j] = true;
                        slots.push_back(static_cast<int>(j));
                        break;
                    }
                }
            }
            if (slots.empty())
                continue;
            Task<> ad = NoAd();
            co_await std::move(ad);
            // Down on the first letter, and a first small move on it, as a finger's contact gives.
            input_.QueuePointerDown(Slot(slots.front()));
            co_await scheduler_.NextFrame();
            input_.QueuePointerMove(Slot(slots.front()));
            co_await scheduler_.NextFrame();

            for (std::size_t k = 1; k < slots.size(); ++k) {
                // Through the wheel a few frames at a time, as a finger goes.
                for (int step = 1; step <= 4; ++step) {
                    const Vec2 a = Slot(slots[k - 1]);
                    const Vec2 b = Slot(slots[k]);
                    input_.QueuePointerMove(a + (b - a) * (step / 4.0f));
                    co_await scheduler_.NextFrame();
                }
            }
            input_.QueuePointerUp(Slot(slots.back()));
            co_await scheduler_.Delay(0.8);
        }
        std::fprintf(stderr, "session: level swiped\n");
    }
    Task<> SolveSudoku() {
        game::ListCell& board = *Board();
        for (int cell = 0; cell < game::SudokuBoard::kCellCount; ++cell) {
            if (!board.Board().IsEmpty(cell))
                continue;
            if (game::SelectedCellManager::Ins()->SelectedIndex() != cell) {
                Task<> step23 = Tap(board.Cell(cell)->GetTransform().Position());
                co_await std::move(step23);
            }
            const char digit = board.Board().Answer(cell);
            for (auto* key : runtime_.FindObjectsOfType<game::ItemNumber>()) {
                if (key->character == digit) {
                    Task<> step24 = Tap(key->GetTransform().Position());
                    co_await std::move(step24);
                    break;
                }
            }
        }
    }

    engine::Runtime& runtime_;
    engine::TaskScheduler& scheduler_;
    engine::InputSystem& input_;
    Clock::time_point start_;
    double interactiveMs_ = -1;
    double fadeSeconds_ = 0;
    double mapIdle_ = -1;
    double levelIdle_ = -1;
    bool finished_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point started = Clock::now();
    std::string frameLog = "session-frames.log";
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--frame-log")
            frameLog = argv[++i];
    }
    engine::testing::TempFolder data;  // a fresh install
    engine::EngineHost::Options options;
    options.display = engine::EngineHost::Display::Window;
    options.window.title = "Quorel";
    options.dataFolder = data.path();
    options.assetsFolder = QUOREL_ASSETS_DIR;
    options.projectInstaller = &game::GlobalInstaller::InstallBindings;
    options.defaultFont = {"fonts/NotoSansArabic-Regular.ttf", {"fonts/NotoSans-Regular.ttf"}};
    auto host = std::make_unique<engine::EngineHost>(std::move(options));
    engine::Runtime& runtime = host->GetRuntime();
    game::GameRuntime::Install(runtime);
    engine::DependencyInjection::Of(runtime)->Project();
    game::RegisterGameScenes(runtime);
    const auto log = engine::FrameTimeLog::Install(
        runtime, runtime.Services().Get<engine::SceneRenderer>(), frameLog, started);
    runtime.SetTargetFrameRate(kFrameRate);
    runtime.Boot(std::string(game::SCENE_NAMES::SPLASHSCREEN));
    Session session(runtime, started);
    Task<> play = session.PlayThenQuit();
    runtime.Run();
    session.Report(frameLog);
    host.reset();
    return 0;
}
