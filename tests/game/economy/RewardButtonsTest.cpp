/*
 * Checks the buttons that send the player out of the game: social networks, which pay a prize once
 * each on the player's return, and the rating button. A visit is a press followed by losing and
 * regaining focus, and the prize is paid on the regained focus, not on the press. The used flag
 * and the credited coins are stored before the prize popup is closed. The wallet must be loaded
 * before a test notes its starting balance, which RewardRig takes care of.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"
#include "game/core/UserMessages.h"
#include "game/economy/BtnSocialMedia.h"
#include "game/economy/RateButtons.h"
#include "game/economy/RateUsHistory.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/BuildLinks.h"
#include "game/front_end/PopupMessage.h"
#include "game/persistence/DatabaseBindings.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/SocialMediaRepository.h"
#include "tests/game/economy/GoldPrizeBindings.h"
#include "tests/game/front_end/ButtonRig.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game {
namespace {

using testing::FrontEndTestRuntime;
using testing::MakeButton;
using testing::PlayedClips;

// ---- The social-network reward, through the real prize queue and wallet ----

void BindReward(engine::Container& c) {
    // Supplies the gold prize, its popup and the wallet, so the reward takes the same way as in
    // the game.
    testing::BindGoldPrizes(c);
    // Lazy, unlike the eager services elsewhere: it is created when something first resolves it.
    c.Bind<SocialMediaRepository>().FromNew([](engine::Resolver& r) {
        return std::make_unique<SocialMediaRepository>(r.Resolve<QuorelContext>(),
                                                       r.Resolve<engine::PlayerPrefs>(),
                                                       r.Resolve<engine::TaskScheduler>());
    });
}

// Owns the runtime; zub points into its container and is loaded once the constructor is done.
struct RewardRig {
    FrontEndTestRuntime f;
    ZubManager* zub = nullptr;
    RewardRig() {
        f.Install(BindReward);
        zub = &f.Resolve<ZubManager>();
        EXPECT_TRUE(f.test.RunUntil([this] { return zub->IsLoaded(); }));
    }
    // Leaves the game for the channel and comes back.
    void VisitAndReturn(BtnSocialMedia& button) {
        // The order is the point here: the press opens the link and marks a visit as under way,
        // and only then does the focus return mean that the player came back.
        button.ClickAction();
        f.runtime.SetApplicationFocus(false);
        // A frame passes while the game is out of focus, so leaving and returning are seen as two
        // separate changes.
        f.test.Step();
        f.runtime.SetApplicationFocus(true);
        f.test.StepFrames(3);
    }
    // Takes the prize shown, if any.
    void ClosePrize() {
        auto& popup = f.Resolve<PopupGoldPrize>();
        // Returning quietly lets the test call this after a refused visit too, where no prize is
        // open.
        if (!popup.IsOpened)
            return;
        // Waits until the popup is fully closed, so the next network starts with nothing on
        // screen.
        auto closing = popup.Close(true);
        EXPECT_TRUE(f.test.RunUntil([&] { return closing.IsDone(); }));
    }
};

TEST(BtnSocialMediaTest, EachNetworkPaysOnceOnTheReturnAndThenShowsTheOnceOnlyNotice) {
    RewardRig rig;
    FrontEndTestRuntime& f = rig.f;
    const int start = rig.zub->Quantity();
    const struct Network {
        ETypeSocialMedia type;
        std::string_view link;
        std::string_view key;
    } networks[] = {
        {ETypeSocialMedia::Telegram, SocialMediaLinks::Telegram, "is-used-telegram"},
        {ETypeSocialMedia::Instagram, SocialMediaLinks::Instagram, "is-used-instagram"},
        {ETypeSocialMedia::rubika, SocialMediaLinks::Rubika, "is-used-rubika"},
    };
    // Running total of the earlier networks, so each check allows for what was paid before: the
    // second network expects start plus two prizes once its own is credited.
    int paid = 0;
    for (const Network& network : networks) {
        SCOPED_TRACE(network.key);
        BtnSocialMedia& button = MakeButton<BtnSocialMedia>(f);
        button.type = network.type;
        // Drops the links of the previous network, so the comparison below sees just this visit's
        // link.
        f.test.intents().Clear();
        rig.VisitAndReturn(button);
        EXPECT_EQ(f.test.intents().OpenedUrls(),
                  std::vector<std::string>{std::string(network.link)});
        // Each network has its own key, so using one does not block the others.
        EXPECT_EQ(f.test.prefs().GetString(network.key), "true");
        // Stored with the flag while its popup is still shown: a process that dies
        // now loses neither.
        EXPECT_EQ(f.test.prefs().GetInt(ZubManager::prefKey),
                  start + paid + BtnSocialMedia::kPrize);
        rig.ClosePrize();
        paid += BtnSocialMedia::kPrize;
        EXPECT_EQ(rig.zub->Quantity(), start + paid);

        // Same button, second visit: the stored flag turns the payment into a notice, and the
        // balance stays the same.
        rig.VisitAndReturn(button);
        EXPECT_FALSE(f.Resolve<PopupGoldPrize>().IsOpened);
        auto& message = f.Resolve<PopupMessage>();
        EXPECT_TRUE(message.IsOpened);
        EXPECT_EQ(message.messageText->GetText(), UserMessages::YOU_ONLY_ALLOWED_TO_USE_THIS_ONCE);
        // Normally finds nothing to close; it makes sure that a prize paid by mistake would be
        // settled before the balance is compared.
        rig.ClosePrize();
        EXPECT_EQ(rig.zub->Quantity(), start + paid);
        // Focus changes reach living buttons, so this one is removed before the next network's
        // visit. The frame after it lets the removal take effect.
        button.GetGameObject().Destroy();
        f.test.Step();
    }
}

TEST(BtnSocialMediaTest, FocusChangesWithoutAVisitDoNothing) {
    RewardRig rig;
    // The type is left at its default; no press follows, so the focus changes have no visit to
    // complete.
    MakeButton<BtnSocialMedia>(rig.f);
    rig.f.runtime.SetApplicationFocus(false);
    rig.f.test.Step();
    rig.f.runtime.SetApplicationFocus(true);
    rig.f.test.StepFrames(3);
    EXPECT_FALSE(rig.f.Resolve<PopupGoldPrize>().IsOpened);
    // Without a visit the flag must stay absent too, or the player's first real visit would go
    // unpaid.
    EXPECT_FALSE(rig.f.test.prefs().HasKey("is-used-telegram"));
}

// ---- Rating ----

TEST(BtnRateAppTest, APressMarksTheGameRatedAndOpensItsStorePage) {
    // The history is created Eager so that the button finds it when pressed; no legacy flag is
    // stored, so the rated state below comes from the press.
    FrontEndTestRuntime f;
    f.Install([](engine::Container& c) {
        BindDatabaseServices(c);
        c.Bind<RateUsHistory>().FromNewComponentOnRoot().Eager();
    });
    MakeButton<BtnRateApp>(f);
    // Only a pointer down is sent, without a release, so the button must act on the press itself.
    f.test.PointerDown({0, 0});
    EXPECT_TRUE(f.Resolve<RateUsHistory>().IsRated());
    EXPECT_EQ(f.test.prefs().GetString(RateUsHistory::isRatedAppPrefKey), "true");
    // Exactly one link: marking the game as rated must not open the page a second time.
    ASSERT_EQ(f.test.intents().OpenedUrls().size(), 1u);
    // This button plays no sound when pressed.
    EXPECT_TRUE(PlayedClips(f).empty());
}

}  // namespace
}  // namespace game
