/*
 * Runs one phone through an online match for a test, with either a fake or a given game server
 * behind it. The constructor writes the prefs, installs the bindings, registers the scenes, boots,
 * and then steps until content, wallet, database and chat lines are loaded. After that a test
 * calls Open for a match, or OpenArena and PressFind for the search, acts through swipes or server
 * events, and reads the outcome through the getters. Some of the game's state is reached through
 * singletons, so with several phones in a process the one being used must be made current first.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Camera2D.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Random.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/app/GlobalInstaller.h"
#include "game/core/GameMode.h"
#include "game/core/GameRuntime.h"
#include "game/core/IMessagePopup.h"
#include "game/core/InternetConnectivity.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/core/Progression.h"
#include "game/core/SelectedArenaIndex.h"
#include "game/economy/AvatarRepository.h"
#include "game/economy/GemManager.h"
#include "game/economy/PrizeQueue.h"
#include "game/economy/PrizeRepository.h"
#include "game/economy/RateButtons.h"
#include "game/economy/RateUsHistory.h"
#include "game/economy/VexaAd.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/BackBtn.h"
#include "game/front_end/FrontEndObjects.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/TutManager.h"
#include "game/front_end/TutorialObjects.h"
#include "game/front_end/UpdatePopups.h"
#include "game/front_end/VexaMusic.h"
#include "game/front_end/VexaSfx.h"
#include "game/game_server/NakamaHandler.h"
#include "game/online_match/BotManager.h"
#include "game/online_match/FindingOpponentManager.h"
#include "game/online_match/MainMenuCheck.h"
#include "game/online_match/OnlineEndPopups.h"
#include "game/online_match/OnlineGamePlayDoneManager.h"
#include "game/online_match/OnlineGameplayScene.h"
#include "game/online_match/OnlineMatchMenu.h"
#include "game/online_match/OnlinePlayerCorrectCounter.h"
#include "game/online_match/Opponent.h"
#include "game/online_match/PopupArenaDetail.h"
#include "game/online_match/PopupDisconnectionOfOtherPlayer.h"
#include "game/online_match/PopupOnlineSuggestion.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/BotRepository.h"
#include "game/persistence/ChatRepository.h"
#include "game/persistence/DatabaseBindings.h"
#include "game/persistence/IAvatarCatalog.h"
#include "game/persistence/OfflineWordGameRepository.h"
#include "game/persistence/OnlineGameRepository.h"
#include "game/persistence/ProgressionManager.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/StepJournal.h"
#include "game/word_game/BannerAdShower.h"
#include "game/word_game/LetterFolding.h"
#include "game/word_game/LineWord.h"
#include "game/word_game/Pan.h"
#include "game/word_game/TextPreview.h"
#include "game/word_game/WordRegion.h"
#include "tests/game/core/CoreTestRuntime.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"
#include "tests/game/online_match/FakeMatchServer.h"
#include "tests/game/word_game/WheelHand.h"
#include "tests/support/OnlineServer.h"

namespace game::testing {

// One phone in an online match: the match scene as the game builds and
// installs it, on the real database, wallets, repositories and content, with
// the game server replaced by FakeMatchServer.
class MatchRig {
public:
    // Declared before test and runtime, which are references into it: members are initialised in
    // declaration order.
    CoreTestRuntime core;
    engine::testing::TestRuntime& test = core.test;
    engine::Runtime& runtime = core.runtime;

    // What a finished search would know about the match. Open copies these values to the places
    // where the game keeps them.
    struct Match {
        int level = 1;
        bool bot = false;
        int arena = 1;
        std::string name = "نیلوفر";
        std::string avatar = "Female_Modern_2";
    };

    // Setting server or gameBindings selects the game's own bindings. FakeMatchServer is bound
    // only when neither is set, so Server() belongs to rigs without them.
    struct Options {
        int zub = 400;
        // The real game server in place of the fake, with the game's own
        // composition root (a new device, so a new account).
        const engine::testing::OnlineServer* server = nullptr;
        // The game's own composition root without a server, for what never
        // reaches one (the arena's run and its prizes).
        bool gameBindings = false;
        // Text player prefs the phone starts with (its nickname, its avatar).
        std::vector<std::pair<std::string, std::string>> prefs;
    };

    // Shorthand for a fake-server phone with this wallet balance.
    explicit MatchRig(int zub = 400) : MatchRig(Options{.zub = zub}) {}
    // Torn down as the current game runtime, whichever phone stepped last.
    ~MatchRig() { MakeCurrent(); }
    explicit MatchRig(const Options& options) {
        // Prefs are written before anything is installed, so services that read them on creation,
        // such as the wallet, already find these values.
        test.prefs().SetInt(ZubManager::prefKey, options.zub);
        for (const auto& [key, value] : options.prefs)
            test.prefs().SetString(key, value);
        if (options.server != nullptr || options.gameBindings)
            InstallTheGames(options.server);
        else
            InstallWithFake();
        // Scenes have to be known to the runtime before Boot and LoadScene can name them.
        OnlineGameplayScene::Register(runtime);
        // An empty scene to boot into, so neither a match nor the menu runs until a test asks for
        // it.
        runtime.RegisterScene("Start", [](engine::Scene&) {});
        // The main menu as far as the search needs it: its context, and what the
        // online match adds to it as the game does.
        runtime.RegisterScene("MainMenu", [](engine::Scene& scene) {
            // A scene context gives the menu its own container, which the match menu added below
            // can use.
            scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
        });
        runtime.ExtendScene("MainMenu", &OnlineMatchMenu::AddTo);
        runtime.Boot("Start");
        // Loading takes several frames, so the phone is stepped until every part reports ready.
        // Tests can then read levels and lines at once without waiting themselves.
        const bool ready = test.RunUntil([this] {
            const auto& chats = Project().Resolve<ChatRepository>();
            return Levels().LevelCount() > 0 && Project().Resolve<ZubManager>().IsLoaded() &&
                   Project().Resolve<QuorelContext>().IsDbInitialized() &&
                   chats.IsLoaded(ECollectionNames::ChatDialogueRoutine) &&
                   chats.IsLoaded(ECollectionNames::ChatDialogueArgument) &&
                   chats.IsLoaded(ECollectionNames::ChatDialogueLooti) &&
                   chats.IsLoaded(ECollectionNames::ChatDialogueLiterary);
        });
        // A non-fatal check, because GoogleTest's ASSERT macros return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(ready)
            << "the database, the word levels, the wallet and the chat lines did not load";
    }

    // ---- Several phones in one process: each steps as the current game runtime ----
    void MakeCurrent() { GameRuntime::MakeCurrent(runtime); }
    // Switches before each step, since another phone may have stepped in between and left its own
    // runtime current.
    void StepAsCurrent(double dt) {
        MakeCurrent();
        test.Step(dt);
    }
    bool InMatch() { return SceneName() == OnlineGameplayScene::kName; }
    // Gives -1 outside a match, which cannot be confused with an empty bar at 0. The scene is
    // tested first because the panel is looked up in the match scene.
    float OpponentBarAsCurrent() {
        MakeCurrent();
        return InMatch() ? OpponentBar() : -1;
    }
    // The InMatch test comes first and short-circuits: the victory popup is resolved from the
    // scene's container, which differs outside the match.
    bool VictoryShownAsCurrent() {
        MakeCurrent();
        return InMatch() && VictoryShown();
    }
    bool DefeatShownAsCurrent() {
        MakeCurrent();
        return InMatch() && DefeatShown();
    }
    // Steps this phone until the task is done and gives its result (or throws its failure).
    template <class T>
    T Await(engine::Task<T> task) {
        MakeCurrent();
        // Limited by real time, not by frames, because an answer from a real server arrives on the
        // wall clock however fast the phone is stepped.
        EXPECT_TRUE(test.RunUntilReal([&] { return task.IsDone(); }, std::chrono::seconds(20)))
            << "the task did not finish";
        // A void task has no value to return, but Result() is still called so that a failure is
        // thrown to the test.
        if constexpr (std::is_void_v<T>) {
            task.Result();
        } else {
            // Moved out, since the task is a local that ends with this call and the result may not
            // be copyable.
            return std::move(task.Result());
        }
    }

private:
    // Assembles the bindings by hand, so that the server contracts can go to the fake while the
    // rest stays the game's own.
    void InstallWithFake() {
        engine::DependencyInjection::Install(runtime, [](engine::Container& c) {
            // The interface objects are built before the bindings below that use
            // FromComponentInHierarchy, as those look for components already in the tree.
            BuildFrontEndObjects(c.Root());
            EquipRateUsPopup(c.Root());
            FrontEndTestRuntime::BindNavigation(c);
            TutorialObjects::Build(c.Root());
            // Found among the tutorial objects built just above, not created here.
            c.Bind<TutManager>().FromComponentInHierarchy();
            c.Bind<BackBtn>().FromNewComponentOnRoot().Eager();
            c.Bind<PopupRateUs>().FromComponentInHierarchy();
            BindDatabaseServices(c);
            c.Bind<RateUsHistory>().FromNewComponentOnRoot().Eager();
            c.Bind<VexaAd>().FromNewComponentOnRoot().Eager();
            c.Bind<BannerAdShower>().FromNewComponentOnRoot().Eager();
            c.Bind<OfflineWordGameRepository>().FromNew().Eager();
            // Eager services are created without waiting for someone to resolve them; the
            // constructor's loop then waits for this one to load.
            c.Bind<ZubManager>().FromNewComponentOnRoot().Eager();
            c.Bind<GemManager>().FromNewComponentOnRoot().Eager();
            c.Bind<VexaSfx>().FromNewComponentOnRoot();
            c.Bind<VexaMusic>().FromNewComponentOnRoot();
            c.Bind<MainThreadDispatcher>().FromNewComponentOnRoot().Eager();
            c.Bind<BotManager>().FromNewComponentOnRoot().Eager();
            // Not eager: it is filled by Open or by the search before a match reads it.
            c.Bind<OnlineGameRepository>().FromNew();
            c.Bind<ChatRepository>().FromNewComponentOnRoot().Eager();
            // Classes whose constructors need arguments get a factory that resolves those
            // arguments from the same container.
            c.Bind<ArenaRepository>().FromNew([](engine::Resolver& r) {
                return std::make_unique<ArenaRepository>(r.Resolve<engine::PlayerPrefs>());
            });
            // The template list is empty, so this phone has no prizes to hand out; use
            // gameBindings for tests about prizes.
            c.Bind<PrizeRepository>().FromNew([](engine::Resolver&) {
                return std::make_unique<PrizeRepository>(std::vector<PrizeTemplate*>{});
            });
            c.Bind<PrizeQueue>().FromNew([](engine::Resolver& r) {
                return std::make_unique<PrizeQueue>(r.Resolve<PrizeRepository>(),
                                                    r.Resolve<StepJournal>());
            });
            c.Bind<PopupForceUpdate>().FromComponentInHierarchy();
            c.Bind<PopupUpdate>().FromComponentInHierarchy();
            c.Bind<InternetConnectivity>().FromNew([](engine::Resolver& r) {
                return std::make_unique<InternetConnectivity>(r.Resolve<engine::Reachability>(),
                                                              r.Resolve<IMessagePopup>());
            });
            // Bound under two types, so code that needs only the catalog, such as BotRepository
            // below, can ask for IAvatarCatalog.
            c.Bind<AvatarRepository, IAvatarCatalog>().FromNew([](engine::Resolver& r) {
                return std::make_unique<AvatarRepository>(r.Resolve<QuorelContext>(),
                                                          r.Resolve<engine::PlayerPrefs>(),
                                                          r.Resolve<engine::TaskScheduler>());
            });
            c.Bind<BotRepository>().FromNew([](engine::Resolver& r) {
                return std::make_unique<BotRepository>(r.Resolve<IAvatarCatalog>(),
                                                       r.Resolve<engine::Random>());
            });
            // Adds the fake server's bindings to the same container, next to the game's services
            // that use them.
            FakeMatchServer::Bind(c);
        });
    }
    void InstallTheGames(const engine::testing::OnlineServer* server) {
        // Installs first, as the handler resolved below comes from these bindings.
        engine::DependencyInjection::Install(runtime, &GlobalInstaller::InstallBindings).Project();
        // Without a server the bindings stay as they are, for tests that never connect.
        if (server == nullptr)
            return;
        // The address is set before the constructor calls Boot, so a connection made from then on
        // goes to the given server.
        auto& handler = Project().Resolve<NakamaHandler>();
        handler.Scheme = server->scheme;
        handler.Host = server->host;
        handler.Port = server->port;
        handler.ServerKey = server->key;
        // A fresh identifier per rig gives every phone its own account, so two phones in one
        // process can play each other.
        test.prefs().SetString(NakamaHandler::DeviceIdentifierPrefName,
                               engine::StoredDeviceInfo::MakeUuid());
    }

public:
    // The search's hand-over, then the scene and its first frames.
    void Open(const Match& match) {
        // The hand-over is complete before LoadScene, because the match scene takes the opponent,
        // level, arena and mode from these places when it starts.
        auto& opponent = Project().Resolve<OnlineGameRepository>();
        opponent.DisplayName = match.name;
        opponent.Avatar = match.avatar;
        opponent.LevelNumber = match.level;
        // Shared through a singleton, so the arena is set on every Open and not assumed from an
        // earlier match.
        SelectedArenaIndex::Ins().Index = match.arena;
        Project().Resolve<BotManager>().IsPlayWithBot = match.bot;
        GameMode::Ins().Mode = EGameModes::Online;
        runtime.LoadScene(std::string(OnlineGameplayScene::kName));
        // Ten frames let the scene load and its components start before the test touches them.
        test.StepFrames(10);
    }

    // The main menu with the arena's popup open, as the arena list leaves it.
    PopupArenaDetail& OpenArena(int arena) {
        // The arena is chosen before the menu loads, since the popup shows the selected one.
        SelectedArenaIndex::Ins().Index = arena;
        runtime.LoadScene("MainMenu");
        test.StepFrames(2);
        PopupArenaDetail& popup = *runtime.FindObjectOfType<PopupArenaDetail>(true);
        // The menu may have opened the popup by itself, as it does after a match, so it is opened
        // only when still closed.
        if (!popup.IsOpened)
            popup.Open();
        test.Advance(1);
        return popup;
    }
    // Looked up in the loaded scene and dereferenced at once, so call it with the main menu open.
    FindingOpponentManager& Search() {
        return *runtime.FindObjectOfType<FindingOpponentManager>(true);
    }
    void PressFind() {
        // Invokes the button's event directly, so the press does not depend on where the button is
        // on the screen.
        Search().findingOpponentButton->GetComponent<engine::Button>()->OnClick().Invoke();
        test.StepFrames(2);
    }
    std::string SceneName() { return runtime.ActiveScene()->Name(); }

    // The project container lasts across scene changes; repositories, wallets and the fake server
    // are resolved from it.
    engine::Container& Project() {
        return engine::DependencyInjection::Of(runtime)->Project().GetContainer();
    }
    // Belongs to the loaded scene, so references resolved from it should not be kept over a
    // LoadScene.
    engine::Container& Scene() {
        return *engine::DependencyInjection::Of(runtime)->SceneContainer();
    }
    FakeMatchServer& Server() { return Project().Resolve<FakeMatchServer>(); }
    OfflineWordGameRepository& Levels() { return Project().Resolve<OfflineWordGameRepository>(); }
    ArenaRepository& Arenas() { return Project().Resolve<ArenaRepository>(); }
    ZubManager& Zub() { return Project().Resolve<ZubManager>(); }
    // Makes this phone current first, because WordRegion::Ins() is a singleton and could otherwise
    // give another phone's grid.
    WordRegion& Grid() {
        MakeCurrent();
        return *WordRegion::Ins();
    }
    OnlinePlayerCorrectCounter& Counter() { return Scene().Resolve<OnlinePlayerCorrectCounter>(); }
    OnlineGamePlayDoneManager& Done() { return Scene().Resolve<OnlineGamePlayDoneManager>(); }
    Opponent& Panel() { return *runtime.FindObjectOfType<Opponent>(); }
    // Reads the popup's own active flag. The popup is in the match scene's container, so outside a
    // match use VictoryShownAsCurrent.
    bool VictoryShown() {
        return Scene().Resolve<PopupOnlineVictory>().GetGameObject().ActiveSelf();
    }
    bool DefeatShown() { return Scene().Resolve<PopupOnlineDefeat>().GetGameObject().ActiveSelf(); }
    PopupOnlineSuggestion& Offer() { return Scene().Resolve<PopupOnlineSuggestion>(); }
    PopupDisconnectionOfOtherPlayer& Disconnection() {
        return Scene().Resolve<PopupDisconnectionOfOtherPlayer>();
    }
    // The slider's position as a fraction: two of four answers reads 0.5.
    float OpponentBar() { return Panel().opponentProgressSlider->NormalizedValue(); }
    // Read through a static call with no reference to this rig, so with several phones call
    // MakeCurrent first.
    int Played() { return ProgressionManager::Get(Progression::PLAYING_ONLINE); }
    // Returns a copy, so a test can keep it and compare it with a later call.
    ArenaProgress Run(int arena = 1) { return *Arenas().GetProgression(arena); }

    // The first stored level with this many answers.
    int LevelWithAnswers(int answers) {
        // Level ids start at 1 and run up to and including LevelCount().
        for (int id = 1; id <= Levels().LevelCount(); ++id) {
            if (static_cast<int>(Levels().GetById(id)->size()) == answers)
                return id;
        }
        // Records a failure but still returns level 1, so the caller has an existing level and the
        // message names the missing size.
        ADD_FAILURE() << "no level has " << answers << " answers";
        return 1;
    }

    // ---- The player's hand on the wheel (see WheelHand) ----
    engine::Vec2 SlotOnScreen(int slot) { return WheelHand{test}.SlotOnScreen(slot); }
    // Turns an answer into the wheel slots to pass over, in the form Swipe takes.
    std::vector<int> SlotsSpelling(const std::u32string& answer) {
        return WheelHand::SlotsSpelling(answer);
    }
    // With release false the swipe is passed on without its final lift, for tests that look at the
    // wheel in mid-gesture.
    void Swipe(const std::vector<int>& slots, bool release = true) {
        WheelHand{test}.Swipe(slots, release);
    }
    // Swipes the next answer still hidden, in grid order; false when none is left.
    bool SolveOne() {
        // Shown words are skipped, so repeated calls work through the grid: with three answers,
        // the first three calls return true and the fourth false.
        for (LineWord* word : Grid().LineWords()) {
            if (!word->IsShown()) {
                Swipe(SlotsSpelling(word->answer));
                // Three frames let the game take in the swipe, so the word counts as shown before
                // the next call looks for a hidden one.
                test.StepFrames(3);
                return true;
            }
        }
        return false;
    }
    void SolveAll() {
        // Ends when SolveOne finds nothing hidden, so it relies on each swipe revealing its word.
        while (SolveOne()) {
        }
    }
    // Counts the words not yet shown: a grid of three with two solved gives 1, and a full grid
    // gives 0.
    int Hidden() {
        int hidden = 0;
        for (LineWord* word : Grid().LineWords())
            hidden += word->IsShown() ? 0 : 1;
        return hidden;
    }
};

}  // namespace game::testing
