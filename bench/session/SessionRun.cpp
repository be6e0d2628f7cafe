// A scripted session of the game in a real window, for measuring: from a fresh
// install, the splash, the load screen (a new game), the main menu's start-up
// chain with its tutorial, the word game's map, five word levels (the first
// with its tutorial), back to the menu and through its offline-play choice to
// a Sudoku level, and again to the map, far along, for a 50-tile scroll, with
// the input a player's finger would give. It runs the game's own loop at its own pace and
// prints, from the frames shown (FrameTimeLog), the time to the first frame and
// to the first interactive screen, the count of frames over 16, 34, 50 and
// 700 ms in all and in each part of the session, the share of a core the game
// used while idle on the map and in a level, and the peak resident memory.
//
//   session_run [--frame-log FILE] [--shots DIR]
//
// --shots saves what the window shows at a few points of the session.
// bench/session/run-session runs it beside its floor under a virtual display.
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/session/ProcessFigures.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/di/DependencyInjection.h"
#include "engine/host/EngineHost.h"
#include "engine/input/Camera2D.h"
#include "engine/input/Collider2D.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene_view/FrameTimeLog.h"
#include "engine/scene_view/SceneRenderer.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/app/GameScenes.h"
#include "game/app/GlobalInstaller.h"
#include "game/app/SplashScreen.h"
#include "game/core/ESceneNames.h"
#include "game/core/GameRuntime.h"
#include "game/core/Progression.h"
#include "game/economy/PopupChooseGender.h"
#include "game/front_end/BasePopup.h"
#include "game/front_end/FadingEffect.h"
#include "game/front_end/TutManager.h"
#include "game/meta/CacheOfflineLevel.h"
#include "game/meta/LevelController.h"
#include "game/meta/PopupSignUpIn.h"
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
using session::Clock;
using session::CpuSeconds;
using session::Milliseconds;
using session::PeakResidentKb;

constexpr int kFrameRate = 60;
constexpr int kWordLevels = 5;
constexpr int kTilesScrolled = 50;
constexpr int kFarLevel = 1000;
constexpr double kIdleSeconds = 5;
// A frame is one of a run when it starts within this of the one shown before.
constexpr double kRunGapMs = 1.5 * 1000.0 / kFrameRate;

// A figure of /proc/self/status, in kB.
long StatusKb(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0 && line.size() > key.size() && line[key.size()] == ':')
            return std::stol(line.substr(key.size() + 1));
    }
    return 0;
}

// The frames over each bound, of the whole session or of one part.
struct FrameCounts {
    int frames = 0, over16 = 0, over34 = 0, over50 = 0, over700 = 0;
    double longest = 0, longestAt = 0;

    void Add(double time, double at) {
        ++frames;
        over16 += time > 16.7 ? 1 : 0;
        over34 += time > 34 ? 1 : 0;
        over50 += time > 50 ? 1 : 0;
        over700 += time > 700 ? 1 : 0;
        if (time > longest) {
            longest = time;
            longestAt = at;
        }
    }
};

class Session {
public:
    Session(engine::Runtime& runtime, Clock::time_point start, std::filesystem::path shots)
        : runtime_(runtime),
          scheduler_(runtime.Services().Get<engine::TaskScheduler>()),
          input_(runtime.Services().Get<engine::InputSystem>()),
          start_(start),
          shots_(std::move(shots)) {
        runtime.AddPhaseHandler(engine::FramePhase::EndOfFrame,
                                [this] { lastFrameEndMs_ = Now(); });
    }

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
        Part("splash and load screen");
        Task<> signUp = Until([this] { return SignUpOffered(); }, 30);
        co_await std::move(signUp);
        // It settled in the frame before this one, and was on the screen when that frame ended.
        interactiveMs_ = lastFrameEndMs_;
        fadeSeconds_ = game::FadingEffect::GetDuration();
        Shot("load-screen");
        Task<> newGame = TapPath("PopupCanvas/PopupSignUpIn/Hull/NewGame");
        co_await std::move(newGame);

        Part("main menu and its start-up chain");
        Task<> menu = Until([this] { return Interactive("MainMenu"); }, 20);
        co_await std::move(menu);
        Task<> chain = AnswerWhatShows(3.0, "main-menu-tutorial");
        co_await std::move(chain);
        Shot("main-menu");
        Task<> toWords = ChooseOfflineGame("WordGame");
        co_await std::move(toWords);

        Part("idle on the map");
        Task<> idleMap = MeasureIdle(mapIdle_);
        co_await std::move(idleMap);
        Shot("map");

        for (int level = 1; level <= kWordLevels; ++level) {
            Part("word level " + std::to_string(level));
            if (level == 1) {
                Task<> open = TapWorld(CurrentLevel());
                co_await std::move(open);
            } else {
                Task<> next = TapUi(runtime_.FindObjectOfType<game::BtnNextLevel>());
                co_await std::move(next);
            }
            Task<> loaded = Until(
                [this] {
                    return Interactive("OfflineGameplay") && game::WordRegion::Ins() != nullptr &&
                           game::WordRegion::Ins()->IsLoaded();
                },
                20);
            co_await std::move(loaded);
            Task<> tutorial = AnswerWhatShows(2.0, level == 1 ? "level-tutorial" : "");
            co_await std::move(tutorial);
            if (level == 2) {
                Part("idle in a level");
                Task<> idleLevel = MeasureIdle(levelIdle_);
                co_await std::move(idleLevel);
                Shot("level");
                Part("word level 2");
            }
            Task<> solve = SolveWordLevel();
            co_await std::move(solve);
            Task<> won = UntilWon();
            co_await std::move(won);
        }

        Part("back to the menu, a Sudoku level");
        Task<> back = BackToTheMenu();
        co_await std::move(back);
        Task<> toSudoku = ChooseOfflineGame("Sudoku");
        co_await std::move(toSudoku);
        Task<> openSudoku = TapWorld(CurrentLevel());
        co_await std::move(openSudoku);
        Task<> board = Until(
            [this] {
                return Interactive("OfflineSudokuGameplay") && Board() != nullptr &&
                       Board()->IsLoaded();
            },
            20);
        co_await std::move(board);
        Task<> sudokuIntro = AnswerWhatShows(2.0, "sudoku-tutorial");
        co_await std::move(sudokuIntro);
        Shot("sudoku");
        Task<> solveSudoku = SolveSudoku();
        co_await std::move(solveSudoku);
        Task<> sudokuWon = UntilWon();
        co_await std::move(sudokuWon);

        Part("back to the map, 50 tiles down");
        Task<> backAgain = BackToTheMenu();
        co_await std::move(backAgain);
        // The map stops a little above the current level: a player far along
        // has the long way down to scroll.
        game::ProgressionManager::Set(game::Progression::PLAYING_OFFLINE, kFarLevel);
        Task<> toMap = ChooseOfflineGame("WordGame");
        co_await std::move(toMap);
        for (int i = 0; i < kTilesScrolled; ++i) {
            // A drag of the whole screen moves the camera one tile; beside the
            // path, so it opens no level.
            Task<> drag = Drag({-400, -800}, {-400, 800}, 8);
            co_await std::move(drag);
        }
        co_await scheduler_.Delay(1.0);
        Shot("map-scrolled");
        Figures("end of the session");
        finished_ = true;
    }

    void Report(const std::filesystem::path& frameLog) const {
        std::ifstream log(frameLog);
        FrameCounts all;
        std::vector<FrameCounts> parts(parts_.size());
        double first = -1, previousShown = 0;
        for (std::string line; std::getline(log, line);) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            double shown = 0, interval = 0, work = 0, longest = 0;
            fields >> shown >> interval >> work >> longest;
            // In a run of frames the interval is what the player sees; after
            // frames that showed nothing new, the longest frame is.
            const bool inRun = first >= 0 && shown - work - previousShown <= kRunGapMs;
            const double time = inRun ? std::max(interval, longest) : longest;
            if (first < 0)
                first = shown;
            all.Add(time, shown);
            std::size_t part = 0;
            while (part + 1 < parts_.size() && parts_[part + 1].fromMs <= shown)
                ++part;
            if (!parts_.empty())
                parts[part].Add(time, shown);
            previousShown = shown;
        }
        std::printf("session: %s\n", finished_ ? "played through" : "STOPPED EARLY");
        std::printf("session lasted           %8.0f s\n", Now() / 1000);
        std::printf("first frame shown        %8.0f ms\n", first);
        std::printf("first interactive screen %8.0f ms\n", interactiveMs_);
        std::printf("interactive bound        %8.0f ms (the splash's minimum and one fade)\n",
                    1000 * (game::SplashScreen::kSeconds + fadeSeconds_));
        std::printf("frames shown             %8d\n", all.frames);
        std::printf("frames over 16.7 ms      %8d\n", all.over16);
        std::printf("frames over 34 ms        %8d\n", all.over34);
        std::printf("frames over 50 ms        %8d\n", all.over50);
        std::printf("frames over 700 ms       %8d\n", all.over700);
        std::printf("longest frame            %8.1f ms (at %.0f ms)\n", all.longest, all.longestAt);
        std::printf("idle on the map          %8.1f %% of a core\n", mapIdle_);
        std::printf("idle in a level          %8.1f %% of a core\n", levelIdle_);
        std::printf("peak resident memory     %8ld kB\n", PeakResidentKb());
        std::printf("\n%-34s %7s %6s %6s %6s %6s %9s\n", "part (from ms)", "frames", ">16", ">34",
                    ">50", ">700", "longest");
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const FrameCounts& c = parts[i];
            const std::string name =
                parts_[i].name + " (" + std::to_string(static_cast<long>(parts_[i].fromMs)) + ")";
            std::printf("%-34s %7d %6d %6d %6d %6d %6.1f ms  rss %ld kB\n", name.c_str(), c.frames,
                        c.over16, c.over34, c.over50, c.over700, c.longest, parts_[i].residentKb);
        }
    }

private:
    struct PartMark {
        std::string name;
        double fromMs;
        long residentKb;  // the peak when it starts
    };

    double Now() const { return Milliseconds(Clock::now() - start_); }
    void Part(std::string name) {
        Figures(name);
        parts_.push_back({std::move(name), Now(), PeakResidentKb()});
    }
    // What is resident now (of it, what the shared libraries' code is), what
    // the heap holds and keeps free, and what the renderer's caches hold.
    void Figures(const std::string& name) {
        if (std::getenv("SESSION_TRIM") != nullptr)
            malloc_trim(0);
        engine::SceneRenderer& scene = runtime_.Services().Get<engine::SceneRenderer>();
        auto* sdl = dynamic_cast<engine::SdlRenderer*>(&scene.GetRenderer());
        const struct mallinfo2 heap = mallinfo2();
        std::fprintf(stderr,
                     "session: %s (rss %ld kB now, %ld of files; heap %zu kB used, %zu free; "
                     "textures %zu of %zu kB, text blocks %zu, %zu kB)\n",
                     name.c_str(), StatusKb("VmRSS"), StatusKb("RssFile"), heap.uordblks / 1024,
                     heap.fordblks / 1024, sdl != nullptr ? sdl->Textures().Bytes() / 1024 : 0,
                     sdl != nullptr ? sdl->Textures().ByteBudget() / 1024 : 0,
                     scene.GetTextRenderer().CachedBlocks(),
                     scene.GetTextRenderer().CachedBytes() / 1024);
    }
    // What the window shows now, as BMP (run-session converts them to PNG).
    void Shot(const std::string& name) {
        if (shots_.empty())
            return;
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        if (window == nullptr)
            window = SDL_GetWindowFromID(1);
        SDL_Renderer* renderer = window != nullptr ? SDL_GetRenderer(window) : nullptr;
        if (renderer == nullptr)
            return;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface == nullptr)
            return;
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                 surface->pitch) == 0) {
            const std::string file =
                (shots_ / (std::to_string(++shotCount_) + "-" + name + ".bmp")).string();
            SDL_SaveBMP(surface, file.c_str());
        }
        SDL_FreeSurface(surface);
    }

    engine::Container& Project() {
        return engine::DependencyInjection::Of(runtime_)->Project().GetContainer();
    }
    bool Uncovered() const {
        const game::FadingEffect* fader = game::FadingEffect::Ins();
        const engine::CanvasGroup* cover = fader != nullptr ? fader->_canvasGroup.Get() : nullptr;
        return cover == nullptr || cover->Alpha() <= 0;
    }
    bool Interactive(std::string_view scene) const {
        return runtime_.ActiveScene()->Name() == scene && Uncovered();
    }
    // The load screen's first offer to a new player, its window at rest.
    bool SignUpOffered() const {
        const auto* popup = runtime_.FindObjectOfType<game::PopupSignUpIn>(true);
        return Interactive("LoadScreen") && popup != nullptr && Settled(*popup);
    }
    static bool Settled(const game::BasePopup& popup) {
        const engine::GameObject* hull = popup.hull.Get();
        return popup.IsOpened && popup.GetGameObject().ActiveInHierarchy() && hull != nullptr &&
               hull->GetTransform().LocalScale().x >= 1 &&
               hull->GetTransform().LocalPosition().y == 0;
    }
    template <class Popup>
    bool Shown() const {
        const Popup* popup = runtime_.FindObjectOfType<Popup>(true);
        return popup != nullptr && popup->GetGameObject().ActiveInHierarchy();
    }
    game::BasePopup* NewestOpenPopup() const {
        game::BasePopup* newest = nullptr;
        for (game::BasePopup* popup : runtime_.FindObjectsOfType<game::BasePopup>()) {
            if (popup->IsOpened && popup->GetGameObject().ActiveInHierarchy() &&
                (newest == nullptr || popup->OpenedOrder() > newest->OpenedOrder()))
                newest = popup;
        }
        return newest;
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
        share = 100 * (CpuSeconds() - cpu) / (Milliseconds(Clock::now() - from) / 1000);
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
            throw std::runtime_error("nothing to tap on " + runtime_.ActiveScene()->Name());
        Task<> tap = Tap(component->GetTransform().Position());
        co_await std::move(tap);
    }
    Task<> TapWorld(const engine::Component* component) {
        if (component == nullptr)
            throw std::runtime_error("nothing to tap on " + runtime_.ActiveScene()->Name());
        const engine::Camera2D* camera = engine::Camera2D::Main(runtime_);
        Task<> tap = Tap(camera->WorldToScreen(component->GetTransform().Position()));
        co_await std::move(tap);
    }
    // Where the player sees the object: through the camera for one of the
    // world, straight for one of the interface.
    Task<> TapPath(const std::string& path) {
        engine::GameObject* object = runtime_.FindObject(path);
        if (object == nullptr)
            throw std::runtime_error("no " + path);
        Vec2 at = object->GetTransform().Position();
        if (object->GetComponent<engine::Collider2D>() != nullptr)
            at = engine::Camera2D::Main(runtime_)->WorldToScreen(at);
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
    // The back key, once in a while, until the scene is reached and shown.
    // The victory popup of the level just solved, and a moment to look at it.
    Task<> UntilWon() {
        Task<> won = Until([this] { return Shown<game::PopupOfflineVictory>(); }, 20);
        co_await std::move(won);
        co_await scheduler_.Delay(1.5);
    }

    // Back to the main menu, answering what its start-up chain shows.
    Task<> BackToTheMenu() {
        Task<> back = BackTo("MainMenu");
        co_await std::move(back);
        Task<> chain = AnswerWhatShows(2.0, "");
        co_await std::move(chain);
    }

    Task<> BackTo(std::string scene) {
        for (int press = 0; press < 6 && !Interactive(scene); ++press) {
            input_.QueueKey(engine::Key::Back);
            const Clock::time_point until = Clock::now() + std::chrono::seconds(3);
            while (!Interactive(scene) && Clock::now() < until)
                co_await scheduler_.NextFrame();
        }
        if (!Interactive(scene))
            throw std::runtime_error("the back key did not reach " + scene);
    }
    // The main menu's offline play, then the game chosen, to that game's map.
    Task<> ChooseOfflineGame(std::string choice) {
        Task<> open = TapPath("WorldCanvas/OfflinePlay");
        co_await std::move(open);
        co_await scheduler_.Delay(0.8);  // the window bounces open
        Task<> choose = TapPath("PopupCanvas/PopupChooseSudokuOrWord/Hull/" + choice);
        co_await std::move(choose);
        Task<> map = Until([this] { return Interactive("Map"); }, 20);
        co_await std::move(map);
    }
    // What a new player meets: a tutorial, tapped through a step at a time,
    // and popups one after another, each closed (or answered) as it opens;
    // done when nothing new has shown for `quietSeconds`.
    Task<> AnswerWhatShows(double quietSeconds, std::string shot) {
        game::TutManager& tutorial = Project().Resolve<game::TutManager>();
        Clock::time_point quietSince = Clock::now();
        while (Milliseconds(Clock::now() - quietSince) < 1000 * quietSeconds) {
            if (tutorial.IsPlaying) {
                co_await scheduler_.Delay(1.2);  // its moves and the scale-in take taps no earlier
                if (!shot.empty())
                    Shot(std::exchange(shot, ""));
                Task<> step = Tap({0, -700});
                co_await std::move(step);
                quietSince = Clock::now();
                continue;
            }
            if (game::BasePopup* popup = NewestOpenPopup()) {
                co_await scheduler_.Delay(0.8);  // it bounces open
                const engine::Component* answer = nullptr;
                if (auto* gender = dynamic_cast<game::PopupChooseGender*>(popup))
                    answer = gender->maleButton.Get();
                else if (popup->closeButton &&
                         popup->closeButton->GetGameObject().ActiveInHierarchy())
                    answer = popup->closeButton.Get();
                else
                    answer = runtime_.FindObjectOfType<game::BtnClosePopupSudokuTutorial>();
                Task<> tap = TapUi(answer);
                co_await std::move(tap);
                co_await scheduler_.Delay(0.6);  // it closes
                quietSince = Clock::now();
                continue;
            }
            co_await scheduler_.NextFrame();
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
    }
    Task<> SolveSudoku() {
        game::ListCell& board = *Board();
        for (int cell = 0; cell < game::SudokuBoard::kCellCount; ++cell) {
            if (!board.Board().IsEmpty(cell))
                continue;
            if (game::SelectedCellManager::Ins()->SelectedIndex() != cell) {
                Task<> select = Tap(board.Cell(cell)->GetTransform().Position());
                co_await std::move(select);
            }
            const char digit = board.Board().Answer(cell);
            for (auto* key : runtime_.FindObjectsOfType<game::ItemNumber>()) {
                if (key->character == digit) {
                    Task<> type = Tap(key->GetTransform().Position());
                    co_await std::move(type);
                    break;
                }
            }
        }
    }

    engine::Runtime& runtime_;
    engine::TaskScheduler& scheduler_;
    engine::InputSystem& input_;
    Clock::time_point start_;
    std::filesystem::path shots_;
    int shotCount_ = 0;
    std::vector<PartMark> parts_;
    double lastFrameEndMs_ = -1;
    double interactiveMs_ = -1;
    double fadeSeconds_ = 0;
    double mapIdle_ = -1;
    double levelIdle_ = -1;
    bool finished_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point started = Clock::now();
    std::filesystem::path frameLog = "session-frames.log";
    std::filesystem::path shots;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frame-log")
            frameLog = argv[++i];
        else if (arg == "--shots")
            shots = argv[++i];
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
    Session session(runtime, started, shots);
    Task<> play = session.PlayThenQuit();
    runtime.Run();
    session.Report(frameLog);
    host.reset();
    return 0;
}
