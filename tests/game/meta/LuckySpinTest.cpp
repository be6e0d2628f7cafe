#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <vector>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/UserMessages.h"
#include "game/economy/PrizeQueue.h"
#include "game/front_end/PopupMessage.h"
#include "game/meta/LuckySpinButtonRotator.h"
#include "tests/engine/render/PixelProbe.h"
#include "tests/game/meta/MetaRig.h"

namespace game {
namespace {

using testing::MetaRun;
using testing::ScreenshotFile;
using Outcome = engine::SimulatedAdNetwork::Outcome;

// The shipped list "Normal", in sector order.
const std::vector<int> kNormal = {10, 50, 20, 100, 15, 30, 200, 25};
// How far below the pointer's tip the wheel is looked at: clear of the gift icons.
constexpr float kBelowTip = 330;

// The main menu with the wheel opened, built and still.
struct WheelRun : MetaRun {
    explicit WheelRun(Options options = {}) : MetaRun(options) {
        LoadMenu();
        Open(Wheel());
        EXPECT_TRUE(test.RunUntil([this] { return SpinLoader().CanSpin(); }, 60));
    }

    engine::Button& SpinButton() { return *SpinLoader().luckySpinButtonRotator->spinButton; }
    int Zub() { return Project().Resolve<ZubManager>().Quantity(); }

    // Presses the spin button and lets the wheel turn until it stops.
    void Spin() {
        TapObject(SpinButton().GetGameObject());
        test.Advance(LuckySpinButtonRotator::kSpinSeconds + 0.1);
    }
    // The sector whose colour is drawn straight under the pointer, read off the
    // rendered frame; nothing when no sector's colour is there.
    std::optional<int> SectorDrawnUnderPointer() {
        const engine::Vec2 centre = SpinLoader().GetTransform().Position();
        const SDL_Surface& pixels = test.RenderFrame().Pixels();
        const test_pixels::Rgba p = test_pixels::At(pixels, static_cast<int>(540 + centre.x),
                                                    static_cast<int>(960 - centre.y - kBelowTip));
        const std::vector<engine::Color>& colours = SpinLoader().areaColors;
        for (std::size_t i = 0; i < kNormal.size(); ++i) {
            const engine::Color c = colours[i % colours.size()];
            const int distance = std::abs(p.r - static_cast<int>(c.r * 255 + 0.5f)) +
                                 std::abs(p.g - static_cast<int>(c.g * 255 + 0.5f)) +
                                 std::abs(p.b - static_cast<int>(c.b * 255 + 0.5f));
            if (distance < 24)
                return static_cast<int>(i);
        }
        return std::nullopt;
    }
};

TEST(LuckySpinTest, ForSeededAnglesTheWheelPaysTheSectorDrawnUnderThePointer) {
    WheelRun run;
    // Each spin ends here, so the next starts on a new build of the wheel.
    run.Chances().SetHasNormalChance1(false);
    std::set<int> sectorsSeen;
    for (const std::uint64_t seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u, 55u, 89u, 144u, 233u}) {
        SCOPED_TRACE(seed);
        if (!run.Wheel().IsOpened)
            run.Open(run.Wheel());
        run.SpinLoader().ReplacePrizes(LuckySpinLoader::kNormal).Forget();
        ASSERT_TRUE(run.test.RunUntil([&run] { return run.SpinLoader().CanSpin(); }, 60));
        run.test.random().Seed(seed);
        const int zubBefore = run.Zub();

        run.TapObject(run.SpinButton().GetGameObject());
        EXPECT_TRUE(run.SpinLoader().luckySpinButtonRotator->isSpinning);
        // The prize popup opens in the frame the wheel stops; it shows a moment later.
        ASSERT_TRUE(run.test.RunUntil([&run] { return run.GoldPrize().IsOpened; }, 8 * 60));
        const float turned = run.SpinLoader().GetTransform().LocalRotation();
        EXPECT_GE(turned, 1800);
        EXPECT_LE(turned, 3599);
        const std::optional<int> drawn = run.SectorDrawnUnderPointer();
        ASSERT_TRUE(drawn.has_value()) << "turned " << turned;
        sectorsSeen.insert(*drawn);
        const int value = kNormal[static_cast<std::size_t>(*drawn)];
        EXPECT_EQ(run.SpinLoader().NearestToSelector()->value, value);

        run.TakePrize(run.GoldPrize());
        EXPECT_EQ(run.Zub() - zubBefore, value) << "turned " << turned;
        run.test.Advance(0.5);  // the wheel closes
    }
    EXPECT_GE(sectorsSeen.size(), 5u) << "the seeds should land on many sectors";
}

TEST(LuckySpinTest, TheDaysSpinPaysThenOneMoreSpinForAVideoThenTheWheelCloses) {
    WheelRun run;
    ASSERT_TRUE(run.Chances().HasNormalChance1());
    EXPECT_FALSE(run.Wheel().overlay->ActiveSelf());
    EXPECT_TRUE(run.SpinButton().Interactable());
    EXPECT_TRUE(run.test.RenderToPng(ScreenshotFile("lucky-spin.png")));
    const int zubBefore = run.Zub();

    run.TapObject(run.SpinButton().GetGameObject());
    run.test.Advance(1.5);
    // While the wheel turns: no second spin, and no closing of the wheel.
    EXPECT_FALSE(run.SpinButton().Interactable());
    EXPECT_FALSE(run.Wheel().closeButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(run.test.RenderToPng(ScreenshotFile("lucky-spin-turning.png")));
    const float midway = run.SpinLoader().GetTransform().LocalRotation();
    run.TapObject(run.SpinButton().GetGameObject());
    run.test.Advance(LuckySpinButtonRotator::kSpinSeconds);
    EXPECT_GT(run.SpinLoader().GetTransform().LocalRotation(), midway);
    ASSERT_TRUE(run.GoldPrize().IsOpened);
    const int first = run.SpinLoader().NearestToSelector()->value;
    EXPECT_NE(run.GoldPrize().UiMsg->GetText().find(UserMessages::PRIZE_FOR_LUCKY_SPIN),
              std::string::npos);
    // Paid and recorded as the wheel stops, together, before the popup is closed.
    EXPECT_EQ(run.Zub(), zubBefore + first);
    EXPECT_EQ(run.test.prefs().GetString(LuckySpinChances::prefKey),
              run.test.localClock().Now().ToIsoString());
    run.test.Advance(0.5);
    EXPECT_TRUE(run.test.RenderToPng(ScreenshotFile("lucky-spin-prize.png")));

    run.TakePrize(run.GoldPrize());
    EXPECT_EQ(run.Zub(), zubBefore + first);
    EXPECT_TRUE(run.Wheel().overlay->ActiveSelf());
    EXPECT_FALSE(run.Chances().HasNormalChance1());
    run.test.Advance(0.5);
    ASSERT_TRUE(run.Offer().IsOpened);
    EXPECT_TRUE(run.test.RenderToPng(ScreenshotFile("lucky-spin-extra-chance.png")));

    // The video is watched: the wheel is built again and the offer goes.
    run.TapObject(run.Offer().adButton->GetGameObject());
    run.test.Advance(1);
    EXPECT_FALSE(run.Offer().IsOpened);
    ASSERT_TRUE(run.Wheel().IsOpened);
    EXPECT_FALSE(run.Wheel().overlay->ActiveSelf());
    EXPECT_TRUE(run.SpinButton().Interactable());
    EXPECT_FLOAT_EQ(run.SpinLoader().GetTransform().LocalRotation(), 0);

    run.Spin();
    const int second = run.SpinLoader().NearestToSelector()->value;
    run.TakePrize(run.GoldPrize());
    EXPECT_EQ(run.Zub(), zubBefore + first + second);
    run.test.Advance(1);
    EXPECT_FALSE(run.Wheel().IsOpened) << "after the extra spin the wheel closes";
    EXPECT_FALSE(run.Offer().IsOpened);
}

TEST(LuckySpinTest, TheVideoGivesOneSpinAFailedVideoSaysSoAndClosingTheOfferClosesTheWheel) {
    WheelRun run;
    run.Spin();
    run.TakePrize(run.GoldPrize());
    run.test.Advance(0.5);
    ASSERT_TRUE(run.Offer().IsOpened);
    engine::GameObject& watch = run.Offer().adButton->GetGameObject();

    run.test.ads().Script({Outcome::RequestFails});
    run.TapObject(watch);
    run.test.Advance(0.6);
    const auto& message = run.Project().Resolve<PopupMessage>();
    EXPECT_TRUE(message.IsOpened);
    EXPECT_EQ(message.messageText->GetText(), UserMessages::THERE_IS_A_PROBLEM_TRY_AGAIN_LATER);
    EXPECT_TRUE(run.Offer().IsOpened);
    EXPECT_FALSE(run.SpinLoader().CanSpin());
    run.Project().Resolve<PopupMessage>().Close(false).Forget();

    // Closed before the reward: nothing happens, the offer stays.
    run.test.ads().Script({Outcome::ClosedEarly});
    run.TapObject(watch);
    run.test.Advance(0.6);
    EXPECT_TRUE(run.Offer().IsOpened);
    EXPECT_FALSE(run.SpinLoader().CanSpin());

    // Watched: one more spin, then the wheel closes.
    run.TapObject(watch);
    run.test.Advance(1);
    ASSERT_TRUE(run.SpinLoader().CanSpin());
    run.Spin();
    run.TakePrize(run.GoldPrize());
    run.test.Advance(1);
    EXPECT_FALSE(run.Wheel().IsOpened);
    // A later video of the same offer gives nothing more.
    run.Offer().OnAdButtonClicked();
    run.test.Advance(1);
    EXPECT_FALSE(run.SpinLoader().CanSpin()) << "no third spin";

    // Another visit of the menu in this run: the offer is not made again, and its
    // close button closes the wheel with it.
    run.LoadMenu();
    EXPECT_FALSE(run.Chances().HasNormalChance1());
    run.Open(run.Wheel());
    run.Open(run.Offer());
    run.TapObject(run.Offer().closeButton->GetGameObject());
    run.test.Advance(0.6);
    EXPECT_FALSE(run.Offer().IsOpened);
    EXPECT_FALSE(run.Wheel().IsOpened);
}

TEST(LuckySpinTest, AWheelThatGoesAwayMidSpinPaysWhereItWouldHaveStoppedOnce) {
    WheelRun run;
    const int zubBefore = run.Zub();
    run.TapObject(run.SpinButton().GetGameObject());
    run.test.Advance(2);
    // The menu is left while the wheel turns.
    run.runtime.LoadScene(std::string(SCENE_NAMES::MAINMENU));
    run.test.StepFrames(3);
    ASSERT_TRUE(run.GoldPrize().IsOpened);
    run.TakePrize(run.GoldPrize());
    const int paid = run.Zub() - zubBefore;
    EXPECT_NE(std::find(kNormal.begin(), kNormal.end(), paid), kNormal.end()) << paid;
    EXPECT_TRUE(run.test.prefs().HasKey(LuckySpinChances::prefKey));
    EXPECT_FALSE(run.Chances().HasNormalChance1()) << "the day's spin is taken";
    run.test.Advance(10);
    EXPECT_EQ(run.Zub() - zubBefore, paid) << "paid once";
    EXPECT_FALSE(run.Project().Resolve<PrizeQueue>().Current());
}

TEST(LuckySpinTest, OneFreeSpinPerCalendarDayAcrossRestarts) {
    const std::filesystem::path kept =
        std::filesystem::temp_directory_path() / ("quorel-spin-" + std::to_string(::getpid()));
    const auto at = [](int month, int day, int hour) {
        return engine::LocalDateTime{2026, month, day, hour, 0, 0, 0};
    };
    std::optional<testing::Storage> phone;
    {
        // The free spin is taken on 5 March at 23:00.
        WheelRun run(MetaRun::Options{nullptr, std::nullopt, at(3, 5, 23)});
        ASSERT_TRUE(run.Chances().HasNormalChance1());
        run.Spin();
        run.TakePrize(run.GoldPrize());
        phone = run.Keep(kept);
    }
    const struct {
        engine::LocalDateTime start;
        bool chance;
    } starts[] = {
        {at(3, 5, 23), false},
        {at(3, 6, 0), true},
        // The same day of the next month is another day.
        {at(4, 5, 12), true},
        {at(3, 5, 23).AddSeconds(365 * 86400.0), true},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.start.ToIsoString());
        MetaRun run(MetaRun::Options{&*phone, std::nullopt, start.start});
        EXPECT_EQ(run.Chances().HasNormalChance1(), start.chance);
    }
    std::filesystem::remove_all(kept);
}

}  // namespace
}  // namespace game
