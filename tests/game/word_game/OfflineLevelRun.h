#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/input/Camera2D.h"
#include "engine/platform/Utf8.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "game/app/GlobalInstaller.h"
#include "game/core/ESceneNames.h"
#include "game/core/GameMode.h"
#include "game/core/OfflineGameMode.h"
#include "game/core/Progression.h"
#include "game/core/UserMessages.h"
#include "game/economy/GemManager.h"
#include "game/economy/GradeManager.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/economy/XpManager.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/MotivationalQuotes.h"
#include "game/front_end/PopupMessage.h"
#include "game/persistence/ExtraWordRepository.h"
#include "game/persistence/GloryHallRepository.h"
#include "game/persistence/OfflineWordGameRepository.h"
#include "game/persistence/ProgressionManager.h"
#include "game/persistence/QuestRepository.h"
#include "game/persistence/SelectedOfflineLevel.h"
#include "game/word_game/BannerAdShower.h"
#include "game/word_game/BtnNextLevel.h"
#include "game/word_game/Cell.h"
#include "game/word_game/LetterFolding.h"
#include "game/word_game/LevelProgress.h"
#include "game/word_game/LineDrawer.h"
#include "game/word_game/LineWord.h"
#include "game/word_game/OfflineGameplayScene.h"
#include "game/word_game/OfflineLevelLoader.h"
#include "game/word_game/OfflineVictoryPrize.h"
#include "game/word_game/Pan.h"
#include "game/word_game/PopupOfflineVictory.h"
#include "game/word_game/SfxOrders.h"
#include "game/word_game/TextPreview.h"
#include "game/word_game/UiSyncOfflineTitle.h"
#include "game/word_game/WordRegion.h"
#include "tests/game/core/CoreTestRuntime.h"
#include "tests/game/word_game/WheelHand.h"

namespace game::testing {

inline const std::filesystem::path kScreenshots =
    std::filesystem::path(QUOREL_BUILD_DIR) / "screenshots";

// What a phone keeps between two runs of the game: its data folder and its
// player prefs (the test runtime keeps those in memory).
struct Storage {
    std::filesystem::path folder;
    engine::PlayerPrefs::Values prefs;
};

// One run of the game, as the map leaves it: the word game chosen, offline
// mode, the chosen level. The application-wide container is the game's; the
// level loads once the content the load screen waits for is in.
class LevelRun {
public:
    CoreTestRuntime core;
    engine::testing::TestRuntime& test = core.test;
    engine::Runtime& runtime = core.runtime;

    struct Options {
        const Storage* previous = nullptr;
        // In place of the shipped word levels.
        std::optional<std::string> levels;
        // The phone's local time when the game starts.
        std::optional<engine::LocalDateTime> now;
        // The prefs file and the data folder to start with, for runs that end as a
        // crash would end them.
        engine::testing::TestRuntime::Options device;
    };

    LevelRun() : LevelRun(Options{}) {}
    explicit LevelRun(Options options) : core(options.device) {
        OfflineGameMode::Ins().GameMode = EOfflineGameMode::WordGame;
        GameMode::Ins().Mode = EGameModes::Offline;
        if (options.previous != nullptr)
            Restore(*options.previous);
        if (options.levels)
            ReplaceLevels(*options.levels);
        if (options.now)
            test.localClock().Set(*options.now);
        engine::DependencyInjection::Install(runtime, &GlobalInstaller::InstallBindings).Project();
        for (const std::string_view name : {SCENE_NAMES::MAINMENU, SCENE_NAMES::MAP})
            runtime.RegisterScene(std::string(name), [](engine::Scene&) {});
        OfflineGameplayScene::Register(runtime);
        // The player comes from the map.
        runtime.Boot(std::string(SCENE_NAMES::MAP));
        const bool ready = test.RunUntil([this] {
            return Project().Resolve<LevelOrderNumber>().Orders().has_value() &&
                   Project().Resolve<ZubManager>().IsLoaded();
        });
        EXPECT_TRUE(ready) << "the level order and the wallet did not load";
    }

    // The map's tap on the newest level.
    void OpenLevel(int level) {
        SelectedOfflineLevel::Id() = level;
        Project().Resolve<CSceneManager>().LoadScene(std::string(SCENE_NAMES::OFFLINEGAMEPLAY),
                                                     false);
        test.StepFrames(10);
    }

    engine::Container& Project() {
        return engine::DependencyInjection::Of(runtime)->Project().GetContainer();
    }
    engine::Container& Scene() {
        return *engine::DependencyInjection::Of(runtime)->SceneContainer();
    }
    WordRegion& Grid() { return *WordRegion::Ins(); }
    OfflineLevelLoader& Loader() { return Scene().Resolve<OfflineLevelLoader>(); }
    ZubManager& Zub() { return Project().Resolve<ZubManager>(); }
    GemManager& Gem() { return Project().Resolve<GemManager>(); }
    PopupOfflineVictory& Victory() { return Scene().Resolve<PopupOfflineVictory>(); }
    int TotalXp() {
        const int grade = GradeManager::Ins().Grade;
        return 5 * grade * (grade - 1) + static_cast<int>(XpManager::Ins().GetQuantity());
    }
    std::vector<int> ShownCells() {
        std::vector<int> shown;
        for (const Cell* cell : Grid().Cells()) {
            if (cell->isShown)
                shown.push_back(cell->index);
        }
        return shown;
    }

    // The hand on the wheel (see WheelHand).
    engine::Vec2 SlotOnScreen(int slot) { return WheelHand{test}.SlotOnScreen(slot); }
    std::vector<int> SlotsSpelling(const std::u32string& answer) {
        return WheelHand::SlotsSpelling(answer);
    }
    void Swipe(const std::vector<int>& slots, bool release = true) {
        WheelHand{test}.Swipe(slots, release);
    }
    // Swipes every answer still hidden, in grid order, then waits for the victory.
    bool SolveAll() {
        for (LineWord* word : Grid().LineWords()) {
            if (!word->IsShown())
                Swipe(SlotsSpelling(word->answer));
        }
        return test.RunUntil([this] { return Victory().GetGameObject().ActiveSelf(); }, 200);
    }
    void TapWorld(const std::string& path) {
        engine::GameObject* object = runtime.FindObject(path);
        ASSERT_NE(object, nullptr) << path;
        test.Tap(engine::Camera2D::Main(runtime)->WorldToScreen(object->GetTransform().Position()));
    }

    // The phone's storage as this run leaves it, its pending writes done.
    Storage Keep(const std::filesystem::path& into) {
        test.prefs().Save();
        Project().Resolve<FileRepository::ExtraWordRepository>().Flush();
        Project().Resolve<FileRepository::QuestRepository>().Flush();
        Project().Resolve<FileRepository::GloryHallRepository>().Flush();
        std::filesystem::remove_all(into);
        std::filesystem::copy(test.dataFolder(), into, std::filesystem::copy_options::recursive);
        return {into, test.prefs().AllValues()};
    }

private:
    // The shipped assets, but for the word levels.
    void ReplaceLevels(const std::string& levels) {
        const std::filesystem::path shipped = QUOREL_ASSETS_DIR;
        std::filesystem::create_directories(core.package);
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            if (entry.path().filename() != "content")
                std::filesystem::create_symlink(entry.path(),
                                                core.package / entry.path().filename());
        }
        std::filesystem::create_directories(core.package / "content");
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "content")) {
            if (entry.path().filename() != "offline-word-game-levels.json")
                std::filesystem::create_symlink(entry.path(),
                                                core.package / "content" / entry.path().filename());
        }
        core.WritePackageFile("content/offline-word-game-levels.json", levels);
        core.InstallAssets();
    }
    void Restore(const Storage& storage) {
        std::filesystem::copy(storage.folder, test.dataFolder(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        for (const auto& [key, value] : storage.prefs) {
            if (const auto* number = std::get_if<std::int32_t>(&value))
                test.prefs().SetInt(key, *number);
            else if (const auto* real = std::get_if<float>(&value))
                test.prefs().SetFloat(key, *real);
            else
                test.prefs().SetString(key, std::get<std::string>(value));
        }
    }
};

// The data folder as it is on the disk at this moment, as a process killed now
// leaves it for the next start.
inline void CopyDiskAsItIs(const std::filesystem::path& from, const std::filesystem::path& into) {
    std::filesystem::copy(from, into,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

// The answers of a stored level, read from the content file itself.
inline std::vector<std::u32string> StoredAnswers(int id) {
    std::ifstream file(std::filesystem::path(QUOREL_ASSETS_DIR) / "content" /
                       "offline-word-game-levels.json");
    const auto levels = nlohmann::json::parse(file).get<std::vector<std::string>>();
    std::vector<std::u32string> answers;
    std::string entry = levels.at(static_cast<std::size_t>(id - 1));
    std::size_t start = 0;
    while (true) {
        const std::size_t hyphen = entry.find('-', start);
        answers.push_back(engine::DecodeUtf8(entry.substr(start, hyphen - start)));
        if (hyphen == std::string::npos)
            return answers;
        start = hyphen + 1;
    }
}

}  // namespace game::testing
