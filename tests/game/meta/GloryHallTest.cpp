/*
 * Plays the glory hall through the menu as a player would: a title is reached by winning a level,
 * claimed for its gift, selected, and found again after a restart. GloryRun opens the tab and
 * finds rows by key and target, and the tests compare what a row shows with the status held for
 * its title. The first test spans two runs joined by kept storage, so its second half depends on
 * the selection made in the first. The second test stores a selection directly and checks what is
 * shown when its title is unknown.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/di/DependencyInjection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Defaults.h"
#include "game/core/Progression.h"
#include "game/core/Status.h"
#include "game/economy/ProfileWidgets.h"
#include "game/meta/ItemGloryHall.h"
#include "game/persistence/ProgressionManager.h"
#include "tests/game/meta/MetaRig.h"

namespace game {
namespace {

using testing::MetaRun;
using testing::ScreenshotFile;

// The game with the glory-hall tab of the quest popup shown.
struct GloryRun : MetaRun {
    explicit GloryRun(Options options = {}) : MetaRun(options) {}

    void OpenGloryHall() {
        LoadMenu();
        Open(Mission());
        TapObject(*Mission().hull->Find("Tab3"));
        test.StepFrames(3);
    }
    // Inactive rows are searched too, under names made of key and target, such as
    // PlayingOffline_20. A missing row throws, which fails the test at once instead of handing
    // back a null to follow.
    ItemGloryHall& Row(const std::string& name) {
        for (ItemGloryHall* row : runtime.FindObjectsOfType<ItemGloryHall>(true)) {
            if (row->GetGameObject().Name() == name)
                return *row;
        }
        throw std::runtime_error("no row " + name);
    }
    std::string Caption(ItemGloryHall& row) { return row.progressText->GetText(); }
    // A title without a status reads as "none", so a comparison with a real status fails and
    // prints both values.
    std::string Status(const std::string& key, int target) {
        return Titles().GetStatus(key, target).value_or("none");
    }
    // The button's sprite, by the file it was drawn from.
    std::string Sprite(ItemGloryHall& row) {
        return std::filesystem::path(row.btn->GetSprite().Path()).stem().string();
    }
    int Zub() { return Project().Resolve<ZubManager>().Quantity(); }
};

TEST(GloryHallTest, ATitleReachedInPlayIsClaimedThenSelectedAndAnotherSelectionTakesItsPlace) {
    // The process id keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path kept =
        std::filesystem::temp_directory_path() / ("quorel-glory-" + std::to_string(::getpid()));
    std::optional<testing::Storage> phone;
    {
        GloryRun run;
        // One short of the target of 20: the level won below adds the last step, so the title is
        // reached by play.
        ProgressionManager::Set(Progression::PLAYING_OFFLINE, 19);
        run.OpenLevel(19);
        ASSERT_TRUE(run.SolveAll());
        ASSERT_EQ(ProgressionManager::Get(Progression::PLAYING_OFFLINE), 20);

        run.OpenGloryHall();
        ItemGloryHall& first = run.Row("PlayingOffline_20");
        EXPECT_EQ(first.title->GetText(), "نوآموز واژه‌ها");
        EXPECT_EQ(first.description->GetText(), "به مرحله 20 بازی آفلاین برس");
        EXPECT_EQ(first.prizeValue->GetText(), "50");
        EXPECT_EQ(run.Caption(first), "گرفتن هدیه");
        EXPECT_FLOAT_EQ(first.progressSlider->Value(), 1);
        ItemGloryHall& next = run.Row("PlayingOffline_50");
        EXPECT_EQ(run.Caption(next), "20/50");
        // The slider shows the share of the target: 20 / 50 = 0.4 here, and 20 / 20 = 1 for the
        // row above.
        EXPECT_FLOAT_EQ(next.progressSlider->Value(), 0.4f);
        EXPECT_TRUE(run.test.RenderToPng(ScreenshotFile("glory-hall.png")));

        // Below its target a title gives nothing.
        run.TapObject(next.btn->GetGameObject());
        // The wait gives a prize popup time to appear, so finding it closed means the tap gave
        // nothing.
        run.test.Advance(0.5);
        EXPECT_FALSE(run.GoldPrize().IsOpened);

        // Claimed: its gift, then the title itself, one popup after the other.
        const int zub = run.Zub();
        run.TapObject(first.btn->GetGameObject());
        EXPECT_EQ(run.Status("PlayingOffline", 20), Status::COMPLETED);
        EXPECT_EQ(run.Caption(first), "انتخاب");
        // The balance is already up by 50 before the popup is taken. The later checks expect the
        // same sum, so taking either popup must not pay again.
        EXPECT_EQ(run.Zub(), zub + 50) << "credited with the claim, in one step";
        run.TakePrize(run.GoldPrize());
        EXPECT_EQ(run.Zub(), zub + 50);
        run.test.Advance(0.5);
        EXPECT_NE(run.HonorPrize().UiMsg->GetText().find("نوآموز واژه‌ها"),
                  std::string::npos);
        EXPECT_TRUE(run.test.RenderToPng(ScreenshotFile("glory-hall-title-prize.png")));
        run.TakePrize(run.HonorPrize());
        EXPECT_EQ(run.Zub(), zub + 50);

        // Selected: blue, "لقب شما"; pressed again, nothing.
        run.TapObject(first.btn->GetGameObject());
        run.test.StepFrames(3);
        EXPECT_EQ(run.Status("PlayingOffline", 20), Status::SELECTED);
        EXPECT_EQ(run.Caption(first), "لقب شما");
        EXPECT_EQ(run.Sprite(first), "SquareBlue");
        run.TapObject(first.btn->GetGameObject());
        run.test.StepFrames(3);
        EXPECT_EQ(run.Status("PlayingOffline", 20), Status::SELECTED);
        EXPECT_EQ(run.Titles().GetSelectedTitle()->Title, "نوآموز واژه‌ها");
        phone = run.Keep(kept);
    }
    {
        // Another title reached; selecting it turns the first back.
        GloryRun run(MetaRun::Options{&*phone});
        // The target of 50 is met exactly, which makes the title claimable but not yet done.
        ProgressionManager::Set(Progression::EXTRA_WORD_FOUND, 50);
        run.OpenGloryHall();
        ItemGloryHall& first = run.Row("PlayingOffline_20");
        ItemGloryHall& second = run.Row("ExtraWordFound_50");
        run.test.StepFrames(3);
        EXPECT_EQ(run.Caption(first), "لقب شما");
        EXPECT_EQ(run.Sprite(first), "SquareBlue");
        // The selected title still counts as done, while the second one, reached but unclaimed,
        // does not.
        EXPECT_EQ(run.Mission()
                      .hull->Find("GloryHall/DoneQuantity")
                      ->GetComponent<engine::Text>()
                      ->GetText(),
                  "1");

        second.GetGift();
        run.TakePrize(run.GoldPrize());
        run.TakePrize(run.HonorPrize());
        second.OnClick();
        run.test.StepFrames(3);
        EXPECT_EQ(run.Status("ExtraWordFound", 50), Status::SELECTED);
        // The former selection falls back to COMPLETED, not to unclaimed, so the done count below
        // is 2: one selected and one completed.
        EXPECT_EQ(run.Status("PlayingOffline", 20), Status::COMPLETED);
        EXPECT_EQ(run.Caption(second), "لقب شما");
        EXPECT_EQ(run.Caption(first), "انتخاب");
        EXPECT_EQ(run.Sprite(first), "SquareGreen");
        EXPECT_EQ(run.Titles().GetDoneQuantity(), 2);
        EXPECT_TRUE(run.test.RenderToPng(ScreenshotFile("glory-hall-selected.png")));
    }
    std::filesystem::remove_all(kept);
}

TEST(GloryHallTest, ASelectedTitleThisGameDoesNotKnowShowsTheDefaultTitleWithALogLine) {
    MetaRun run;
    run.Titles().SetProgression(
        std::vector<GloryHallDto>{{"PlayingOffline", 20, std::string(Status::COMPLETED)},
                                  {"LeaguesWon", 3, std::string(Status::SELECTED)}});
    // The lookup gives no value instead of falling back to the completed PlayingOffline title, and
    // the warning names the unknown one by key and target.
    EXPECT_FALSE(run.Titles().GetSelectedTitle().has_value());
    EXPECT_TRUE(run.test.log().ContainsAt(engine::LogLevel::Warning, "LeaguesWon_3"));

    run.LoadMenu();
    engine::GameObject& widget = run.runtime.CreateObject("HonorName");
    // The object stays inactive until its text is assigned and its dependencies are injected, so
    // the component becomes active with both in place.
    widget.SetActive(false);
    auto& honorName = widget.AddComponent<UiSyncHonorName>();
    engine::Text& text = widget.AddComponent<engine::Text>();
    honorName.honorName = &text;
    run.Scene().Inject(widget);
    widget.SetActive(true);
    run.test.StepFrames(2);
    EXPECT_EQ(text.GetText(), Defaults::HONOR_NAME);
}

}  // namespace
}  // namespace game
