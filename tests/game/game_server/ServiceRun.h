#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/di/SceneContext.h"
#include "engine/net/Http.h"
#include "engine/net/NetService.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/app/GlobalInstaller.h"
#include "game/core/Progression.h"
#include "game/economy/AvatarRepository.h"
#include "game/economy/CloudSaveCatalog.h"
#include "game/economy/GemManager.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/economy/NicknameManager.h"
#include "game/economy/RateUsHistory.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/PopupMessage.h"
#include "game/game_server/BanScene.h"
#include "game/game_server/BtnSyncDataWithServer.h"
#include "game/game_server/GameServerClient.h"
#include "game/game_server/NakamaHandler.h"
#include "game/game_server/ServerDataOfflineCache.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/GloryHallRepository.h"
#include "game/persistence/QuestRepository.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/SocialMediaRepository.h"
#include "game/word_game/LevelProgress.h"
#include "tests/game/core/CoreTestRuntime.h"
#include "tests/support/TempFolder.h"

namespace game::testing {

// Where a run's game-server client goes.
struct ServerAddress {
    std::string scheme = "http";
    std::string host;
    int port = 0;
    std::string key;
};

// One run of the game, headless, with the real application-wide container and
// stores and the real ban scene, its game-server client pointed at the server
// the test names. Stand-ins take the places of the other scenes; the one of the
// main menu holds the sync button. It starts on the load screen's stand-in,
// where nothing reaches the server, once the stores the snapshot reads are in.
class ServiceRun {
public:
    static constexpr const char* kLoadScreen = "LoadScreen";
    static constexpr const char* kMenu = "MainMenu";
    static constexpr const char* kMap = "Map";
    static constexpr const char* kProfile = "Profile";
    static constexpr const char* kOnline = "online-gameplay";
    static constexpr engine::Vec2 kSyncButtonAt{0, -600};
    static constexpr const char* kBoughtAvatar = "Female_Classic_2";

    struct Options {
        ServerAddress server;
        // A phone of its own; for a restart, the prefs on disk and a copy of a data folder.
        engine::testing::TestRuntime::Options device;
        std::optional<engine::LocalDateTime> now;
        // Shorter waits for a server that stalls.
        std::optional<engine::net::Timeouts> timeouts;
    };

    CoreTestRuntime core;
    engine::testing::TestRuntime& test = core.test;
    engine::Runtime& runtime = core.runtime;

    explicit ServiceRun(const Options& options) : core(options.device) {
        if (options.now)
            test.localClock().Set(*options.now);
        if (!test.prefs().HasKey(NakamaHandler::DeviceIdentifierPrefName))
            test.prefs().SetString(NakamaHandler::DeviceIdentifierPrefName,
                                   engine::StoredDeviceInfo::MakeUuid());
        container_ =
            &engine::DependencyInjection::Install(runtime, &GlobalInstaller::InstallBindings)
                 .Project()
                 .GetContainer();
        NakamaHandler& handler = Handler();
        handler.Scheme = options.server.scheme;
        handler.Host = options.server.host;
        handler.Port = options.server.port;
        handler.ServerKey = options.server.key;
        if (options.timeouts) {
            const engine::net::Timeouts timeouts = *options.timeouts;
            handler.SetClientFactory([this, timeouts](const GameServerSettings& settings) {
                return std::make_shared<GameServerClient>(Net(), test.scheduler(), settings,
                                                          timeouts);
            });
        }
        RegisterScenes();
        runtime.Boot(kLoadScreen);
        ready_ = test.RunUntil([this] { return Get<ServerDataOfflineCache>().IsReadyToUpload(); });
        EXPECT_TRUE(ready_) << "the stores did not load";
    }

    template <class T>
    T& Get() {
        return container_->Resolve<T>();
    }
    NakamaHandler& Handler() { return Get<NakamaHandler>(); }
    ServerDataOfflineCache& Cache() { return Get<ServerDataOfflineCache>(); }
    engine::net::NetService& Net() { return runtime.Services().Get<engine::net::NetService>(); }
    std::string DeviceId() {
        return test.prefs().GetString(NakamaHandler::DeviceIdentifierPrefName);
    }

    // Loads a scene at the end of the next frame and lets it start.
    void Load(const std::string& scene) {
        runtime.LoadScene(scene);
        test.StepFrames(3);
    }
    std::string ActiveScene() const { return runtime.ActiveScene()->Name(); }
    BtnSyncDataWithServer* SyncButton() const {
        return runtime.FindObjectOfType<BtnSyncDataWithServer>();
    }
    // A player's tap on the main menu's sync button.
    void TapSync() { test.Tap(SyncButton()->GetGameObject().GetTransform().Position()); }

    // Steps frames, in step with the wall clock, until the condition holds.
    bool WaitFor(const std::function<bool()>& condition,
                 std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        return test.RunUntilReal(condition, limit);
    }
    // Steps until the task is done and gives its result (or throws its failure).
    template <class T>
    T Await(engine::Task<T> task) {
        EXPECT_TRUE(WaitFor([&] { return task.IsDone(); })) << "the task did not finish";
        if constexpr (std::is_void_v<T>) {
            task.Result();
        } else {
            return std::move(task.Result());
        }
    }

    // The big message popup's texts as the player reads them: each stays until
    // its close button is pressed, and the next opens only then.
    std::vector<std::string> ReadBigMessages() {
        auto& popup = Get<PopupBigMessage>();
        std::vector<std::string> read;
        while (WaitFor([&] { return popup.IsOpened; }, std::chrono::milliseconds(1500))) {
            test.Advance(2);
            read.push_back(popup.messageText->GetText());
            test.Tap(popup.closeButton->GetGameObject().GetTransform().Position());
            EXPECT_TRUE(WaitFor([&] { return !popup.IsOpened; }));
        }
        return read;
    }

    // What the snapshot may name, from this run's catalogues.
    SnapshotCatalog Catalog() {
        return CloudSaveCatalog(Get<AvatarRepository>(), Get<FileRepository::GloryHallRepository>(),
                                Get<FileRepository::QuestRepository>());
    }

    // The phone's storage as it is now, copied into the folder for a later run.
    void KeepStorage(const std::filesystem::path& folder) {
        test.prefs().Save();
        Get<FileRepository::QuestRepository>().Flush();
        Get<FileRepository::GloryHallRepository>().Flush();
        std::filesystem::copy(test.dataFolder(), folder,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    // Progress in every store the snapshot reads, daily counters and quests included.
    void MakeProgress() {
        Get<ZubManager>().Set(1520);
        Get<GemManager>().Set(7);
        auto& counters = Get<QuorelContext>().Progression();
        counters.Set(Progression::PLAYING_OFFLINE, 42);
        counters.Set(Progression::OFFLINE_SUDOKU_LEVEL, 3);
        counters.Set(Progression::ONLINE_BOX_GOTTEN, 1);
        counters.Set(Progression::PLAYING_ONLINE, 12);
        counters.Set(Progression::ARENA_1_DONE, 1);
        counters.Set(Progression::ARENA_1_WIN, 3);
        counters.Set(Progression::ARENA_1_LOSE, 4);
        counters.Set(Progression::ARENA_3_LOSE, 2);
        counters.Set(Progression::DAILY_PLAYING_ONLINE, 2);
        auto& avatars = Get<AvatarRepository>();
        avatars.Buy(kBoughtAvatar);
        avatars.Own(kBoughtAvatar);
        NicknameManager::Ins().Set("مریم \"گل\"");
        auto& social = Get<SocialMediaRepository>();
        social.SaveInstagram();
        social.SaveTelegram();
        social.SaveRubika();
        test.prefs().SetString(LevelProgress::prefKey, "[1,2,3,7]");
        Get<FileRepository::GloryHallRepository>().SetStatus("PlayingOffline", 20, "Selected");
        auto& quests = Get<FileRepository::QuestRepository>();
        quests.Complete("Arena1Win", 3);
        quests.Complete("PlayingOnline", 12);
        quests.Complete("DailyPlayingOnline", 2);
        Get<RateUsHistory>().SetAsRated();
        auto& arenas = Get<ArenaRepository>();
        arenas.Activate(1);
        arenas.IncrementWinning(1);
        arenas.IncrementLosing(1);
    }

    bool Ready() const { return ready_; }

private:
    void RegisterScenes() {
        for (const char* name : {kLoadScreen, kMap, kProfile, kOnline})
            runtime.RegisterScene(name, [](engine::Scene&) {});
        runtime.RegisterScene(kMenu, [](engine::Scene& scene) {
            scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            engine::Button& sync = PopupKit::AddTextButton(
                canvas, "Sync", "SquareBlue", "ذخیره در سرور", kSyncButtonAt, {500, 140});
            sync.GetGameObject().AddComponent<BtnSyncDataWithServer>();
        });
        BanScene::Register(runtime);
    }

    engine::Container* container_ = nullptr;
    bool ready_ = false;
};

}  // namespace game::testing
