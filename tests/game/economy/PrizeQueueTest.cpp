/*
 * Exercises the prize queue with real wallets and popups: a grant credits the wallet at once,
 * while the amount shown to the player moves only when that prize's popup closes. The queue shows
 * one prize at a time, and closing its popup reveals the amount, runs the grant's callback and
 * brings up the next prize. PrizeRig starts from 100 coins and 8 gems and closes popups by
 * tapping, so opening and closing times count in the order of events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Mechanism.h"
#include "game/core/ObserverKey.h"
#include "game/core/UserMessages.h"
#include "game/economy/GemManager.h"
#include "game/economy/PrizeKinds.h"
#include "game/economy/PrizePopups.h"
#include "game/economy/PrizeQueue.h"
#include "game/economy/PrizeRepository.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/FrontEndObjects.h"
#include "game/front_end/VexaSfx.h"
#include "game/persistence/StepJournal.h"
#include "tests/game/economy/EconomyTestRuntime.h"

namespace game {
namespace {

// The prize queue as the game binds it, with the real wallets and popups.
struct PrizeRig {
    // Owns the game; the pointers below are borrowed from its container.
    testing::EconomyTestRuntime rig;
    PrizeQueue* queue = nullptr;
    ZubManager* zub = nullptr;
    GemManager* gem = nullptr;
    PopupGoldPrize* gold = nullptr;
    PopupKeyPrize* key = nullptr;
    PopupHonorNamePrize* honor = nullptr;

    PrizeRig() {
        // The wallets are bound Eager and created during Install, so their balances must be stored
        // first.
        rig.test.prefs().SetInt("zub", 100);
        rig.test.prefs().SetInt("gem", 8);
        rig.Install([](engine::Container& c) {
            // The popups are bound from components found in the hierarchy, so these objects have
            // to be built before one of them is resolved.
            BuildPrizePopups(c.Root());
            BuildFrontEndObjects(c.Root());
            c.Bind<VexaSfx>().FromNewComponentOnRoot();
            c.Bind<PopupGoldPrize>().FromComponentInHierarchy();
            c.Bind<PopupHonorNamePrize>().FromComponentInHierarchy();
            c.Bind<PopupKeyPrize>().FromComponentInHierarchy();
            c.Bind<PrizeQueue>().FromNew([](engine::Resolver& r) {
                return std::make_unique<PrizeQueue>(r.Resolve<PrizeRepository>(),
                                                    r.Resolve<StepJournal>());
            });
            // The repository gets every binding made under PrizeTemplate. A new kind of prize
            // therefore needs its own binding below; without one the queue drops its grants, as Xp
            // shows in the last test.
            c.Bind<PrizeRepository>().FromNew([](engine::Resolver& r) {
                return std::make_unique<PrizeRepository>(r.ResolveAll<PrizeTemplate>());
            });
            c.Bind<PrizeTemplate>().To<GoldPrize>().FromNew([](engine::Resolver& r) {
                return std::make_unique<GoldPrize>(
                    r.Resolve<VexaSfx>(), r.Resolve<PopupGoldPrize>(), r.Resolve<ZubManager>());
            });
            c.Bind<PrizeTemplate>().To<KeyPrize>().FromNew([](engine::Resolver& r) {
                return std::make_unique<KeyPrize>(r.Resolve<VexaSfx>(), r.Resolve<PopupKeyPrize>(),
                                                  r.Resolve<GemManager>());
            });
            c.Bind<PrizeTemplate>().To<HonorName>().FromNew([](engine::Resolver& r) {
                return std::make_unique<HonorName>(r.Resolve<PopupHonorNamePrize>());
            });
            c.Bind<ZubManager>().FromNewComponentOnRoot().Eager();
            c.Bind<GemManager>().FromNewComponentOnRoot().Eager();
        });
        queue = &rig.Container().Resolve<PrizeQueue>();
        zub = &rig.Container().Resolve<ZubManager>();
        gem = &rig.Container().Resolve<GemManager>();
        gold = &rig.Container().Resolve<PopupGoldPrize>();
        key = &rig.Container().Resolve<PopupKeyPrize>();
        honor = &rig.Container().Resolve<PopupHonorNamePrize>();
        // Gives the wallets and popups their first frames before a test grants something.
        rig.test.StepFrames(2);
    }

    // Waits for the popup to open, then presses its close button and waits
    // for it to be hidden.
    void CloseByHand(BasePopup& popup) {
        // The popup needs this time to finish opening before its button is tapped. After the tap,
        // 0.45 seconds are enough to hide it and for the queue to show the next prize, so callers
        // can check that one directly.
        rig.test.Advance(0.5);
        ASSERT_TRUE(popup.IsOpened);
        rig.test.Tap(popup.closeButton->GetGameObject().GetTransform().Position());
        rig.test.Advance(0.45);
    }
    std::string Shown(const PrizePopup& popup) { return popup.UiMsg->GetText(); }
};

// A prize is credited when granted (a process that dies while its popup shows keeps
// it) and shown to the player when its popup closes.
TEST(PrizeQueueTest, EachPrizeIsCreditedWhenGrantedAndShownOnceWhenItsPopupCloses) {
    PrizeRig p;
    std::vector<std::string> coins;
    // Listens before the first grant, so an empty list afterwards proves that granting alone
    // announces no change.
    Mechanism::Ins().Listen(
        ObserverKey::OnCoinChanged,
        EventHandler::Bound(
            p, "coins", [&coins](const EventArg& a) { coins.push_back(std::get<std::string>(a)); }),
        0, true, false);
    // With 100 coins at the start, the balance goes to 100 + 30 + 120 = 250 at once, while the
    // shown amount goes 100, 130, 250, one step for each closing.
    p.queue->Grant(PrizeType::Gold, "برد در میدان", 30);
    p.queue->Grant(PrizeType::Gold, "جایزه ایستگاه", 120);
    EXPECT_TRUE(p.gold->IsOpened);
    EXPECT_EQ(p.Shown(*p.gold), "30 پیوژ \nبرد در میدان");
    // The prize on screen is not counted as waiting, so two grants leave one.
    EXPECT_EQ(p.queue->Waiting(), 1u);
    EXPECT_EQ(p.zub->Quantity(), 250);
    EXPECT_EQ(p.rig.test.prefs().GetInt(ZubManager::prefKey), 250);
    EXPECT_EQ(p.zub->ShownQuantity(), 100);
    EXPECT_TRUE(coins.empty());

    p.CloseByHand(*p.gold);
    EXPECT_EQ(p.zub->ShownQuantity(), 130);
    EXPECT_TRUE(p.gold->IsOpened);  // the next prize, in the same popup
    EXPECT_EQ(p.Shown(*p.gold), "120 پیوژ \nجایزه ایستگاه");

    p.CloseByHand(*p.gold);
    EXPECT_EQ(p.zub->ShownQuantity(), 250);
    EXPECT_EQ(p.zub->Quantity(), 250);
    EXPECT_FALSE(p.gold->IsOpened);
    // After the last closing nothing is current, which is what lets a later grant show at once.
    EXPECT_EQ(p.queue->Current(), nullptr);
    // Each closing tells the widgets twice: the wallet's Reveal, then the kind's UpdateHud.
    EXPECT_EQ(coins, (std::vector<std::string>{"130", "130", "250", "250"}));
    // The sound belongs to each showing, not to the popup object: one popup shown twice plays
    // "Gift" twice.
    const auto& history = p.rig.test.audio().History();
    EXPECT_EQ(std::count_if(history.begin(), history.end(),
                            [](const engine::PlayRecord& r) { return r.clip == "Gift"; }),
              2);
}

// The three kinds use different popups, yet a later one must not open beside an earlier one.
TEST(PrizeQueueTest, KindsTakeTurnsInTheOrderGranted) {
    PrizeRig p;
    std::vector<std::string> order;
    // The callback builds its text when it runs, so it records the state at that moment: 100 + 50
    // = 150 coins are in the wallet and the title popup has not opened yet. The callback thus
    // comes before the next prize.
    p.queue->Grant(PrizeType::Gold, "تالار افتخار", 50, [&] {
        order.push_back("gold closed at " + std::to_string(p.zub->Quantity()) +
                        (p.honor->IsOpened ? ", title shown" : ", title waiting"));
    });
    // A title has no amount, so 0 is passed and the message shows only the name and the glory-hall
    // text.
    p.queue->Grant(PrizeType::HonorName, "ادیب", 0, [&order] { order.push_back("title closed"); });
    p.queue->Grant(PrizeType::Key, "هدیه", 2);
    EXPECT_FALSE(p.honor->IsOpened);

    p.CloseByHand(*p.gold);
    EXPECT_TRUE(p.honor->IsOpened);
    EXPECT_EQ(p.Shown(*p.honor),
              "لقب ادیب\n" + std::string(UserMessages::HONORNAME_PRIZE_FOR_GLORY_HALL));
    EXPECT_EQ(p.rig.test.audio().History().back().clip, "LevelUp");

    p.CloseByHand(*p.honor);
    EXPECT_TRUE(p.key->IsOpened);
    EXPECT_EQ(p.Shown(*p.key), "2 الماس \nهدیه");
    p.CloseByHand(*p.key);
    // 8 gems at the start and 2 granted. The key grant has no callback, so it adds no entry to the
    // order below.
    EXPECT_EQ(p.gem->Quantity(), 10);
    EXPECT_EQ(order,
              (std::vector<std::string>{"gold closed at 150, title waiting", "title closed"}));

    // Idle again: the next prize shows at once.
    p.queue->Grant(PrizeType::Gold, "ماموریت", 5);
    EXPECT_TRUE(p.gold->IsOpened);
}

TEST(PrizeQueueTest, AKeyPopupOpenedOutsideTheQueueCreditsAndShowsNothing) {
    PrizeRig p;
    p.key->Open("تبدیل", 3);  // as the exchange does
    // The popup closes normally, but the queue has no current prize to finish, so the 3 in its
    // text reaches no wallet.
    p.CloseByHand(*p.key);
    EXPECT_EQ(p.gem->Quantity(), 8);
    EXPECT_EQ(p.zub->Quantity(), 100);
    EXPECT_FALSE(p.gold->IsOpened);

    // Not even while a queued prize is shown: that one waits for its own popup.
    p.queue->Grant(PrizeType::Gold, "سکه", 40);
    // Both popups are open now. Closing this one must not be mistaken for the end of the gold
    // prize, whose coins are credited but not yet shown.
    p.key->Open("تبدیل", 3);
    p.CloseByHand(*p.key);
    EXPECT_EQ(p.gem->ShownQuantity(), 8);
    EXPECT_EQ(p.zub->ShownQuantity(), 100);
    EXPECT_TRUE(p.gold->IsOpened);
    p.CloseByHand(*p.gold);
    // Only the closing of its own popup reveals the 40 coins: 100 + 40 = 140.
    EXPECT_EQ(p.zub->ShownQuantity(), 140);
    EXPECT_EQ(p.zub->Quantity(), 140);
}

TEST(PrizeQueueTest, PrizesOutliveSceneChangesAndUnknownKindsAreDropped) {
    PrizeRig p;
    // No template in the rig handles this kind, so the grant is logged and dropped without leaving
    // the queue occupied.
    p.queue->Grant(PrizeType::Xp, "", 10);
    EXPECT_TRUE(p.rig.test.log().Contains("no kind of prize shows 'Xp'"));
    EXPECT_EQ(p.queue->Current(), nullptr);

    // The scene has to be registered under its name before it can be loaded; it needs no content.
    p.rig.runtime.RegisterScene("Other", [](engine::Scene&) {});
    p.queue->Grant(PrizeType::Gold, "", 7);
    p.rig.runtime.LoadScene("Other");
    // The popup hangs on the container's root, so the pointer and the prize on screen survive the
    // scene change and can still be closed by hand.
    p.CloseByHand(*p.gold);
    EXPECT_EQ(p.zub->Quantity(), 107);
}

}  // namespace
}  // namespace game
