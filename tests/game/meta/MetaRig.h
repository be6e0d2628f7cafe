#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/AppInfo.h"
#include "engine/ui/Button.h"
#include "game/economy/PrizePopups.h"
#include "game/economy/PrizeQueue.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/BasePopup.h"
#include "game/meta/LuckySpinChances.h"
#include "game/meta/LuckySpinLoader.h"
#include "game/meta/PopupLuckyExtraChance.h"
#include "game/meta/PopupLuckySpin.h"
#include "game/meta/PopupMission.h"
#include "game/persistence/GloryHallRepository.h"
#include "game/persistence/QuestRepository.h"
#include "tests/game/meta/MenuTestScenes.h"
#include "tests/game/word_game/OfflineLevelRun.h"

namespace game::testing {

// Where the screenshots of the game's screens go, for a person to look at.
inline std::filesystem::path ScreenshotFile(const char* name) {
    const std::filesystem::path folder = std::filesystem::path(QUOREL_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// One run of the game, headless, with the real application-wide container,
// stores and content; the word levels can be played, and the stand-in main
// menu and load screen hold the meta popups. The ad network is the simulated one.
class MetaRun : public LevelRun {
public:
    explicit MetaRun(Options options = {}) : LevelRun(options) {
        engine::AppInfo& settings = core.App();
        settings.adApplicationKey = "key";
        settings.adZones = {{"rewarded", "zone-1"},
                            {"rewarded-preload", "zone-2"},
                            {"between-levels", "zone-3"},
                            {"second-pacing", "zone-4"}};
        MenuTestScenes::Register(runtime);
        const bool loaded = test.RunUntil([this] {
            return Project().Resolve<FileRepository::QuestRepository>().IsInitializationDone() &&
                   Project().Resolve<FileRepository::GloryHallRepository>().IsLoaded();
        });
        EXPECT_TRUE(loaded) << "the quests and the glory hall did not load";
    }

    // The stand-in main menu, started.
    void LoadMenu() {
        runtime.LoadScene(MenuTestScenes::kMenu);
        test.StepFrames(3);
    }
    // The stand-in load screen, until its daily reset is over.
    void LoadLoadScreen() {
        runtime.LoadScene(MenuTestScenes::kLoadScreen);
        test.Advance(0.5);
    }

    PopupMission& Mission() { return Scene().Resolve<PopupMission>(); }
    PopupLuckySpin& Wheel() { return Scene().Resolve<PopupLuckySpin>(); }
    PopupLuckyExtraChance& Offer() { return Scene().Resolve<PopupLuckyExtraChance>(); }
    LuckySpinLoader& SpinLoader() { return *Wheel().loader; }
    LuckySpinChances& Chances() { return Project().Resolve<LuckySpinChances>(); }
    PopupGoldPrize& GoldPrize() { return Project().Resolve<PopupGoldPrize>(); }
    PopupHonorNamePrize& HonorPrize() { return Project().Resolve<PopupHonorNamePrize>(); }
    FileRepository::QuestRepository& Quests() {
        return Project().Resolve<FileRepository::QuestRepository>();
    }
    FileRepository::GloryHallRepository& Titles() {
        return Project().Resolve<FileRepository::GloryHallRepository>();
    }

    // Opens the popup and waits until it stands still.
    void Open(BasePopup& popup) {
        popup.Open();
        test.Advance(0.6);
    }
    void TapObject(const engine::GameObject& object) { test.Tap(object.GetTransform().Position()); }
    // Presses the close button of the prize popup shown and waits until that prize
    // is paid: the popup is gone, or shows the next prize.
    void TakePrize(BasePopup& popup) {
        ASSERT_TRUE(test.RunUntil([&popup] { return popup.IsOpened; }, 120));
        test.Advance(0.5);
        ASSERT_TRUE(popup.closeButton);
        const PrizeQueue& queue = Project().Resolve<PrizeQueue>();
        const std::size_t waiting = queue.Waiting();
        TapObject(popup.closeButton->GetGameObject());
        ASSERT_TRUE(
            test.RunUntil([&] { return !popup.IsOpened || queue.Waiting() < waiting; }, 120));
        test.StepFrames(2);
    }
};

}  // namespace game::testing
