#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Camera2D.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameMode.h"
#include "game/core/Mechanism.h"
#include "game/core/ObserverKey.h"
#include "game/economy/GemManager.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/economy/PrizeQueue.h"
#include "game/economy/PrizeRepository.h"
#include "game/economy/RateButtons.h"
#include "game/economy/RateUsHistory.h"
#include "game/economy/VexaAd.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/FrontEndObjects.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/VexaSfx.h"
#include "game/persistence/DatabaseBindings.h"
#include "game/persistence/ExtraWordRepository.h"
#include "game/persistence/OfflineWordGameRepository.h"
#include "game/persistence/StepJournal.h"
#include "game/word_game/BannerAdShower.h"
#include "game/word_game/Cell.h"
#include "game/word_game/ExtraWordSeams.h"
#include "game/word_game/GuessCounters.h"
#include "game/word_game/LevelProgress.h"
#include "game/word_game/LineDrawer.h"
#include "game/word_game/OfflineGameplayScene.h"
#include "game/word_game/Pan.h"
#include "game/word_game/TextPreview.h"
#include "game/word_game/WordGameTemplates.h"
#include "game/word_game/WordRegion.h"
#include "tests/game/core/CoreTestRuntime.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game::testing {

// What both rigs share: the core runtime in a game mode, the events of the
// judging and the hint recorded, and the sounds played.
class GameplayRig {
public:
    CoreTestRuntime core;
    engine::testing::TestRuntime& test = core.test;
    engine::Runtime& runtime = core.runtime;
    std::vector<std::string> events;

    explicit GameplayRig(EGameModes mode) {
        GameMode::Ins().Mode = mode;
        for (const std::string_view key :
             {ObserverKey::OnRightGuess, ObserverKey::OnWrongGuess, ObserverKey::OnDuplicateGuess,
              ObserverKey::OnExtraWordGuess, ObserverKey::GAMEPLAY_ON_USE_HINT}) {
            Mechanism::Ins().Listen(
                key, EventHandler::Bound(*this, key, [this, key] { events.emplace_back(key); }), 0,
                true, false);
        }
    }

    WordRegion& Grid() { return *WordRegion::Ins(); }
    LevelProgress& Progress() { return *runtime.FindObjectOfType<LevelProgress>(); }
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& play : test.audio().History())
            names.push_back(play.clip);
        return names;
    }
    std::vector<int> ShownCells() {
        std::vector<int> shown;
        for (const Cell* cell : Grid().Cells()) {
            if (cell->isShown)
                shown.push_back(cell->index);
        }
        return shown;
    }
    engine::Container& SceneContainer() {
        return *engine::DependencyInjection::Of(runtime)->SceneContainer();
    }
    engine::Container& Project() {
        return engine::DependencyInjection::Of(runtime)->Project().GetContainer();
    }
};

// Stand-ins for what hears the grid in a scene of its own: the online match's
// progress, the offline victory and the extra-word judge.
struct GridListeners final : IOfflineRightGuessCounter, IOnlinePlayerCorrectCounter {
    int victories = 0;
    int increments = 0;
    void Victory() override { ++victories; }
    void Increment() override { ++increments; }
};
struct ExtraWordList final : IExtraWordJudge {
    std::vector<std::u32string> words;  // folded
    std::vector<std::u32string> asked;
    bool IsExtraWord(std::u32string_view foldedWord) override {
        asked.emplace_back(foldedWord);
        return std::find(words.begin(), words.end(), foldedWord) != words.end();
    }
};

// The grid and the word preview alone, in an area of the given size; levels
// come straight from fixtures through WordRegion::Load.
class GridRig : public GameplayRig {
public:
    GridRig(engine::Vec2 area, EGameModes mode = EGameModes::Offline,
            std::vector<std::u32string> extraWords = {})
        : GameplayRig(mode) {
        engine::DependencyInjection::Install(runtime, [](engine::Container& c) {
            BuildFrontEndObjects(c.Root());
            FrontEndTestRuntime::BindNavigation(c);
            c.Bind<VexaSfx>().FromNewComponentOnRoot();
        });
        runtime.RegisterScene("Grid", [area, extraWords](engine::Scene& scene) {
            scene.CreateObject("Context").AddComponent<engine::SceneContext>().AddInstaller(
                [extraWords](engine::Container& c) {
                    c.Bind<LevelProgress>().FromNewComponentOnRoot();
                    c.Bind<GridListeners, IOfflineRightGuessCounter, IOnlinePlayerCorrectCounter>()
                        .FromNew();
                    c.Bind<ExtraWordList, IExtraWordJudge>().FromNew(
                        [extraWords](engine::Resolver&) {
                            auto list = std::make_unique<ExtraWordList>();
                            list->words = extraWords;
                            return list;
                        });
                });
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            WordGameTemplates::AddEntities(canvas, area.x);
            WordGameTemplates::AddGrid(canvas, {0, 0}, area);
            WordGameTemplates::AddPreview(canvas, {0, -0.5f * area.y - 100}, nullptr);
        });
        runtime.Boot("Grid");
    }

    WordRegion& Load(const GameLevelStructure& level) {
        Grid().Load(level);
        test.StepFrames(8);
        return Grid();
    }
    GridListeners& Listeners() { return SceneContainer().Resolve<GridListeners>(); }
    ExtraWordList& ExtraWords() { return SceneContainer().Resolve<ExtraWordList>(); }
};

// The offline word-game scene as the game builds and installs it, on the real
// database, wallets, repositories and sound player. A fixture level is laid
// into the grid and the wheel before their first frame, so the level loader
// is never asked.
class SceneRig : public GameplayRig {
public:
    explicit SceneRig(int zub = 100, EGameModes mode = EGameModes::Offline) : GameplayRig(mode) {
        test.prefs().SetInt(ZubManager::prefKey, zub);
        test.prefs().SetInt(GemManager::prefKey, 8);
        engine::DependencyInjection::Install(runtime, [](engine::Container& c) {
            BuildFrontEndObjects(c.Root());
            EquipRateUsPopup(c.Root());
            FrontEndTestRuntime::BindNavigation(c);
            c.Bind<PopupRateUs>().FromComponentInHierarchy();
            BindDatabaseServices(c);
            c.Bind<RateUsHistory>().FromNewComponentOnRoot().Eager();
            c.Bind<VexaAd>().FromNewComponentOnRoot().Eager();
            c.Bind<BannerAdShower>().FromNewComponentOnRoot().Eager();
            c.Bind<OfflineWordGameRepository>().FromNew().Eager();
            c.Bind<FileRepository::ExtraWordRepository>().FromNewComponentOnRoot().Eager();
            c.Bind<LevelOrderNumber>().FromNewComponentOnRoot().Eager();
            c.Bind<ZubManager>().FromNewComponentOnRoot().Eager();
            c.Bind<GemManager>().FromNewComponentOnRoot().Eager();
            c.Bind<VexaSfx>().FromNewComponentOnRoot();
            c.Bind<PrizeRepository>().FromNew([](engine::Resolver&) {
                return std::make_unique<PrizeRepository>(std::vector<PrizeTemplate*>{});
            });
            c.Bind<PrizeQueue>().FromNew([](engine::Resolver& r) {
                return std::make_unique<PrizeQueue>(r.Resolve<PrizeRepository>(),
                                                    r.Resolve<StepJournal>());
            });
        });
        OfflineGameplayScene::Register(runtime);
        runtime.RegisterScene("Map", [](engine::Scene&) {});
    }

    // Boots the scene with this level and steps until every cell has set
    // itself up and applied the record.
    void Open(GameLevelStructure level) {
        level_ = std::move(level);
        runtime.Boot("OfflineGameplay");
        LayLevel();
    }
    // Boots the scene as the game would, the level left to the scene's loader.
    void OpenWithItsLoader() { runtime.Boot("OfflineGameplay"); }
    void Reload() {
        runtime.LoadScene("OfflineGameplay");
        test.Step();
        LayLevel();
    }

    Pan& Wheel() { return *runtime.FindObjectOfType<Pan>(); }
    LineDrawer& Swipe() { return *LineDrawer::Ins(); }
    TextPreview& Preview() { return *TextPreview::Ins(); }
    ZubManager& Zub() { return Project().Resolve<ZubManager>(); }

    // Where slot j of the wheel is on the screen.
    engine::Vec2 SlotOnScreen(int slot) {
        return engine::Camera2D::Main(runtime)->WorldToScreen(
            Wheel().letterPositions.at(static_cast<std::size_t>(slot)));
    }
    engine::Vec2 WheelCentreOnScreen() {
        return engine::Camera2D::Main(runtime)->WorldToScreen(
            Wheel().centerPoint->GetTransform().Position());
    }
    // The slots whose letters spell the word, each slot once.
    std::vector<int> SlotsSpelling(std::u32string_view word) {
        std::vector<int> slots;
        std::vector<bool> used(TextPreview::word().size(), false);
        for (const char32_t letter : word) {
            for (std::size_t j = 0; j < TextPreview::word().size(); ++j) {
                if (!used[j] && TextPreview::word()[j] == letter) {
                    used[j] = true;
                    slots.push_back(static_cast<int>(j));
                    break;
                }
            }
        }
        return slots;
    }
    // A whole swipe: press on the first slot, a frame on each, release on the last.
    void SwipeSlots(const std::vector<int>& slots) {
        test.PointerDown(SlotOnScreen(slots.front()));
        for (const int slot : slots)
            test.PointerMove(SlotOnScreen(slot));
        test.PointerUp(SlotOnScreen(slots.back()));
    }

private:
    // As the grid and the wheel would at their start, from the fixture.
    void LayLevel() {
        Grid().Load(level_);
        Wheel().Load(level_);
        Wheel().Shuffle();
        test.StepFrames(8);
    }

    GameLevelStructure level_;
};

}  // namespace game::testing
