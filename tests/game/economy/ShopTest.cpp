/*
 * Runs the gold shop, its open button and the coin-for-gem exchange inside a test runtime, then
 * checks what the player would see and own. ShopRig registers a scene, fills the project
 * container, waits until both wallets have loaded and then loads the scene; ExchangeRig wraps it
 * for scenes that hold the exchange. The tests act through component calls, taps and drags, let
 * engine time pass, and read back texts, balances and open popups. That order matters: the scene
 * needs loaded wallets, and list items do not exist until the shop has been opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/SceneContext.h"
#include "engine/platform/Reachability.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ObserverKey.h"
#include "game/core/UserMessages.h"
#include "game/core/server/IGetShopExternalService.h"
#include "game/economy/ExchangeMechanism.h"
#include "game/economy/GemManager.h"
#include "game/economy/ItemGoldShop.h"
#include "game/economy/ListGoldShop.h"
#include "game/economy/PopupShop.h"
#include "game/economy/PrizePopups.h"
#include "game/economy/PrizeQueue.h"
#include "game/economy/PrizeRepository.h"
#include "game/economy/ShopButtons.h"
#include "game/economy/UiSyncExchange.h"
#include "game/economy/ZubManager.h"
#include "game/persistence/StepJournal.h"
#include "tests/game/economy/EconomyTestRuntime.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game {
namespace {

// The server's shop object as a test sets it: packs, or a failure.
struct FakeShop final : IGetShopExternalService {
    std::vector<Dto> packs;
    // Set it before handing the fake to ShopRig::Start, which takes a copy; changing the test's
    // own object later has no effect.
    bool fails = false;
    // The co_return makes this a coroutine, so the throw happens inside its body and goes to the
    // task's promise instead of straight to the caller.
    engine::Task<std::vector<Dto>> Invoke() override {
        if (fails)
            throw std::runtime_error("the server did not answer");
        // packs is a member, so it is not implicitly moved from and a later call finds the same
        // list.
        co_return packs;
    }
};

// The SKU is what tells packs apart: "server-a" gives the title "server-a title", while icon and
// price are the same for all packs made here.
IGetShopExternalService::Dto Pack(const std::string& sku) {
    IGetShopExternalService::Dto dto;
    dto.Sku = sku;
    dto.Title = sku + " title";
    dto.Icon = "CoinPack1";
    dto.PriceWithDiscount = 1000;
    return dto;
}

// The wallets, the front end's popups and the prize popups in the project
// container, and one scene made by the test, with its own container.
struct ShopRig {
    testing::EconomyTestRuntime rig;
    // Both wallets stay null until Start has resolved them; the rig does not delete them through
    // these pointers.
    ZubManager* zub = nullptr;
    GemManager* gem = nullptr;

    // Call once, before any other method. buildScene fills the canvas, and without a server
    // argument no shop service is bound at all. It returns void because ASSERT_TRUE can be used
    // only in a void function.
    void Start(std::function<void(engine::GameObject& canvas)> buildScene,
               std::optional<FakeShop> server = std::nullopt) {
        // Registering does not build anything yet. The lambda keeps its own copy of buildScene and
        // runs it when LoadScene is called below.
        rig.runtime.RegisterScene("Shop", [buildScene](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("Scene");
            root.AddComponent<engine::SceneContext>();
            engine::GameObject& canvas = root.CreateChild("Canvas");
            canvas.AddComponent<engine::Canvas>();
            buildScene(canvas);
        });
        // The front end and prize popups are built under the container's root, and PopupKeyPrize
        // is then looked up in the hierarchy instead of being created by its binding.
        rig.Install([server](engine::Container& c) {
            BuildFrontEndObjects(c.Root());
            BuildPrizePopups(c.Root());
            testing::FrontEndTestRuntime::BindFrontEnd(c);
            c.Bind<PopupKeyPrize>().FromComponentInHierarchy();
            // No prize templates are needed here, so the repository gets an empty list; it is
            // bound because PrizeQueue asks for it.
            c.Bind<PrizeRepository>().FromNew([](engine::Resolver&) {
                return std::make_unique<PrizeRepository>(std::vector<PrizeTemplate*>{});
            });
            // The queue also resolves a StepJournal, which this lambda does not bind, so the
            // surrounding runtime has to supply it.
            c.Bind<PrizeQueue>().FromNew([](engine::Resolver& r) {
                return std::make_unique<PrizeQueue>(r.Resolve<PrizeRepository>(),
                                                    r.Resolve<StepJournal>());
            });
            c.Bind<ZubManager>().FromNewComponentOnRoot().Eager();
            c.Bind<GemManager>().FromNewComponentOnRoot().Eager();
            // Leaving the interface unbound is a case of its own, different from a server that
            // answers with no packs. When bound, the fake is copied from the captured one, so the
            // test's object is not shared with the game.
            if (server) {
                c.Bind<IGetShopExternalService>().To<FakeShop>().FromNew(
                    [server](engine::Resolver&) { return std::make_unique<FakeShop>(*server); });
            }
        });
        zub = &rig.Container().Resolve<ZubManager>();
        gem = &rig.Container().Resolve<GemManager>();
        // Balances arrive some frames after installation. Waiting here means the scene's objects
        // find wallets that are already loaded, and a later Set by a test is not overwritten by a
        // late load.
        ASSERT_TRUE(rig.test.RunUntil([this] { return zub->IsLoaded() && gem->IsLoaded(); }));
        rig.runtime.LoadScene("Shop");
        // A few frames let the scene's new components start before a test touches them.
        rig.test.StepFrames(3);
    }

    // Passes true so that objects that are not active are found as well: OpenShop has to reach the
    // popup while it is still closed. Gives null when there is no such object.
    template <class T>
    T* Find() const {
        return rig.runtime.FindObjectOfType<T>(true);
    }
    // The listing is made when the shop is first shown.
    void OpenShop() {
        Find<PopupShop>()->Open();
        // Half a second of engine time lets the listing be made and the popup finish opening
        // before anything is checked.
        rig.test.Advance(0.5);
    }
    // Keeps the order in which the runtime finds the items, and the tests compare that order too.
    // Before the first opening the result is empty.
    std::vector<std::string> ListedSkus() const {
        std::vector<std::string> skus;
        for (ItemGoldShop* item : rig.runtime.FindObjectsOfType<ItemGoldShop>(true))
            skus.push_back(item->Sku);
        return skus;
    }
    // The message popup's text while it is open.
    std::string MessageShown() const {
        // A missing popup and a closed one both give an empty string, so comparing with "" states
        // that no message is showing.
        const PopupMessage* popup = Find<PopupMessage>();
        return popup != nullptr && popup->IsOpened ? popup->messageText->GetText() : "";
    }
};

void BuildShop(engine::GameObject& canvas) {
    PopupShop::Build(canvas);
}

// The packs listed when the server gives none, in display order. Tests rely on the positions:
// index 1 is coins800.
const std::vector<std::string> kShippedSkus = {"coins300",  "coins800",   "coins2000",
                                               "coins5000", "coins12000", "coins30000"};

// A server list replaces the shipped one completely and keeps its own order: "server-b",
// "server-a" is listed just so, not sorted and without the six shipped packs after it. No service,
// an empty answer and a failure all end in the shipped list.
TEST(ListGoldShopTest, ServerPacksWinWhenThereAreAnyAndAreNeverMerged) {
    FakeShop twoPacks;
    twoPacks.packs = {Pack("server-b"), Pack("server-a")};
    FakeShop none;
    FakeShop failing;
    failing.fails = true;
    const struct Case {
        const char* name;
        std::optional<FakeShop> server;
        std::vector<std::string> listed;
    } cases[] = {
        {"no server yet", std::nullopt, kShippedSkus},
        {"two server packs", twoPacks, {"server-b", "server-a"}},
        {"server without packs", none, kShippedSkus},
        {"server fails", failing, kShippedSkus},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case, because the listing is made on first showing and would
        // otherwise carry over.
        ShopRig shop;
        shop.Start(&BuildShop, c.server);
        EXPECT_EQ(shop.ListedSkus(), std::vector<std::string>{});
        shop.OpenShop();
        EXPECT_EQ(shop.ListedSkus(), c.listed);
        EXPECT_EQ(shop.MessageShown(), "");  // a server failure is never shown
    }
}

TEST(ListGoldShopTest, ItemsShowTitleDiscountedPriceAndIcon) {
    ShopRig shop;
    shop.Start(&BuildShop);
    shop.OpenShop();
    std::vector<ItemGoldShop*> items = shop.rig.runtime.FindObjectsOfType<ItemGoldShop>(true);
    // Must stop the test on a wrong count, since items[1] is read next.
    ASSERT_EQ(items.size(), kShippedSkus.size());
    // This is coins800. The amount in its text and the number in dao.ZubEarning must agree on 800,
    // so the pack promises what its data says it earns. The valid sprite shows that the icon name
    // leads to a real image.
    const ItemGoldShop& second = *items[1];
    EXPECT_TRUE(second.GetGameObject().ActiveSelf());
    EXPECT_EQ(second.earning->GetText(), "800 پیوژ");
    EXPECT_EQ(second.price->GetText(), "28800 تومان");
    EXPECT_EQ(second.iconName, "CoinPack2");
    EXPECT_TRUE(second.icon->GetSprite().IsValid());
    EXPECT_EQ(second.dao.ZubEarning, 800);
}

TEST(PopupShopTest, OpensOnTheGoldTab) {
    ShopRig shop;
    shop.Start(&BuildShop);
    shop.OpenShop();
    PopupShop* popup = shop.Find<PopupShop>();
    EXPECT_TRUE(popup->GetGameObject().ActiveInHierarchy());
    // The selected tab is recognised by wearing the active sprite; the matching scroll view must
    // be active as well.
    EXPECT_EQ(popup->GoldShopTab->GetSprite(), popup->ActiveTabSprite);
    EXPECT_TRUE(popup->ScrollGoldShop->ActiveInHierarchy());
}

void BuildShopWithButton(engine::GameObject& canvas) {
    PopupShop& shop = PopupShop::Build(canvas);
    engine::GameObject& button = canvas.CreateChild("BtnOpenGoldShop");
    // The button keeps its default position, and its 200 by 200 size makes the tap at {0, 0} land
    // on it.
    button.GetTransform().SetSize({200, 200});
    button.AddComponent<engine::Image>();
    button.AddComponent<BtnOpenGoldShop>().popupShop = &shop;
}

// Whether the item stands wholly inside the viewport of the shop's list.
bool WhollyInView(const PopupShop& popup, const ItemGoldShop& item) {
    engine::Vec2 view[4];
    engine::Vec2 corners[4];
    // Corner 0 holds the smallest x and y and corner 2 the largest, so these two are enough for
    // rectangles that are not rotated.
    popup.ScrollGoldShop->GetTransform().WorldCorners(view);
    item.GetTransform().WorldCorners(corners);
    // Half a unit of tolerance for rounding: an item reaching 0.3 past the edge still counts as
    // inside, one reaching 0.6 past does not.
    const float slack = 0.5f;
    return corners[0].x >= view[0].x - slack && corners[0].y >= view[0].y - slack &&
           corners[2].x <= view[2].x + slack && corners[2].y <= view[2].y + slack;
}

TEST(PopupShopTest, TheShippedPacksFitAndALongerListScrollsToItsLastPack) {
    FakeShop many;
    for (int i = 0; i < 12; ++i)
        many.packs.push_back(Pack("server-" + std::to_string(i)));
    // The empty optional stands for the shipped packs, the other for twelve from the server.
    for (const auto& server : {std::optional<FakeShop>{}, std::optional<FakeShop>{many}}) {
        SCOPED_TRACE(server ? "twelve server packs" : "the shipped packs");
        ShopRig shop;
        shop.Start(&BuildShop, server);
        shop.OpenShop();
        const PopupShop& popup = *shop.Find<PopupShop>();
        std::vector<ItemGoldShop*> items = shop.rig.runtime.FindObjectsOfType<ItemGoldShop>(true);
        ASSERT_EQ(items.size(), server ? 12u : kShippedSkus.size());
        if (!server) {
            for (const ItemGoldShop* item : items)
                EXPECT_TRUE(WhollyInView(popup, *item)) << item->Sku;
            // The shipped packs already fit, so there is nothing to scroll in this case.
            continue;
        }
        // The last pack has to start outside the view, or finding it inside after the drags would
        // prove nothing.
        EXPECT_FALSE(WhollyInView(popup, *items.back()));
        // Pushed up well past its end, the list stops with its last pack in view.
        const engine::Vec2 from = popup.ScrollGoldShop->GetTransform().Position();
        // The drag begins at the list's own position so that the list receives it. Two drags of
        // 900 ask for 1800 units in all.
        shop.rig.test.Drag(from, from + engine::Vec2{0, 900}, 10);
        shop.rig.test.Drag(from, from + engine::Vec2{0, 900}, 10);
        // Gives the list time to come to rest before its corners are measured again.
        shop.rig.test.Advance(0.5);
        EXPECT_TRUE(WhollyInView(popup, *items.back()));
    }
}

TEST(ShopButtonTest, OpensTheShopOnlyWithANetwork) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        ShopRig shop;
        shop.Start(&BuildShopWithButton);
        // Set after the scene has loaded and before the tap, so the button has to go by the
        // network state at the moment it is pressed.
        shop.rig.test.reachability().Set(online ? engine::NetworkReachability::ViaLocalArea
                                                : engine::NetworkReachability::NotReachable);
        shop.rig.test.Tap({0, 0});
        shop.rig.test.Advance(0.5);
        // Just one of the two outcomes may happen: online the shop opens without a message,
        // offline it stays closed and the message explains why.
        EXPECT_EQ(shop.Find<PopupShop>()->IsOpened, online);
        EXPECT_EQ(shop.MessageShown(), online ? "" : std::string(ShopOpening::kNeedsInternet));
    }
}

// The exchange with its two widgets, as the main menu holds them.
struct ExchangeScene {
    // Both pointers are filled by BuildExchange and refer to components in the loaded scene.
    UiSyncExchangeQuantity* quantity = nullptr;
    UiSyncExchangePrice* price = nullptr;
};

// Lets BuildExchange, which receives just the canvas, hand its widgets back to the rig. It is set
// only while ExchangeRig::Start runs the scene builder.
ExchangeScene* gExchangeScene = nullptr;

// Needs gExchangeScene to be set, as it is used without a check. Each widget and its Text share
// one object, and the text pointer is wired by hand.
void BuildExchange(engine::GameObject& canvas) {
    canvas.CreateChild("Exchange").AddComponent<ExchangeMechanism>();
    engine::GameObject& quantity = canvas.CreateChild("Quantity");
    gExchangeScene->quantity = &quantity.AddComponent<UiSyncExchangeQuantity>();
    gExchangeScene->quantity->text = &quantity.AddComponent<engine::Text>();
    engine::GameObject& price = canvas.CreateChild("Price");
    gExchangeScene->price = &price.AddComponent<UiSyncExchangePrice>();
    gExchangeScene->price->text = &price.AddComponent<engine::Text>();
}

struct ExchangeRig {
    ShopRig shop;
    ExchangeScene scene;
    ExchangeMechanism* exchange = nullptr;

    // The global must cover the whole of shop.Start, because the scene builder runs inside it.
    void Start(int balance) {
        gExchangeScene = &scene;
        shop.Start(&BuildExchange);
        gExchangeScene = nullptr;
        // Replaces the loaded balance with the case's own, which works because shop.Start has
        // already waited for the wallet.
        shop.zub->Set(balance);
        // Asked for after the scene is loaded, since the exchange component is created by the
        // scene builder.
        exchange = ExchangeMechanism::Ins();
        ASSERT_NE(exchange, nullptr);
    }
    std::string QuantityText() const { return scene.quantity->text->GetText(); }
    std::string PriceText() const { return scene.price->text->GetText(); }
    // Lets texts and popups catch up with the last change before they are read.
    void Settle() { shop.rig.test.Advance(0.3); }
};

// One gem costs 270. With 539 the first AddOne fits, but the second needs 540, so the quantity
// stays at 1 and the message appears. With 540 the price is met exactly and both are accepted.
// AddOne compares with the balance and takes nothing from it.
TEST(ExchangeMechanismTest, AddOneNeedsThePriceOfOneMoreGem) {
    const struct Case {
        int balance;
        int quantity;
        std::string message;
        std::string price;
    } cases[] = {
        {539, 1, std::string(UserMessages::DOESNT_HAVE_COIN_FOR_MORE_EXCHANGE), "270"},
        {540, 2, "", "540"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        ExchangeRig rig;
        rig.Start(c.balance);
        rig.exchange->AddOne();
        rig.exchange->AddOne();
        rig.Settle();
        EXPECT_EQ(rig.exchange->CurrentQuantity(), c.quantity);
        EXPECT_EQ(rig.QuantityText(), std::to_string(c.quantity));
        EXPECT_EQ(rig.PriceText(), c.price);
        EXPECT_EQ(rig.shop.MessageShown(), c.message);
    }
}

TEST(ExchangeMechanismTest, WidgetsDrawNothingBeforeTheFirstChange) {
    ExchangeRig rig;
    rig.Start(1000);
    // Empty, not "0": the widgets write for the first time when the quantity changes.
    EXPECT_EQ(rig.QuantityText(), "");
    EXPECT_EQ(rig.PriceText(), "");
}

TEST(ExchangeMechanismTest, ReduceOneAtZeroIsRefused) {
    ExchangeRig rig;
    rig.Start(1000);
    rig.exchange->ReduceOne();
    rig.Settle();
    // The refusal leaves the quantity at 0 and tells the player through the message popup, even
    // though the balance is ample.
    EXPECT_EQ(rig.exchange->CurrentQuantity(), 0);
    EXPECT_EQ(rig.shop.MessageShown(), UserMessages::VALUE_CANNOT_GET_NEGATIVE);
}

TEST(ExchangeMechanismTest, ExchangeChargesCreditsAndStartsOver) {
    ExchangeRig rig;
    rig.Start(600);
    // The gem balance was not set by the rig, so the check is made against whatever was loaded.
    const int gemsBefore = rig.shop.gem->Quantity();
    rig.exchange->AddOne();
    rig.exchange->AddOne();
    rig.exchange->DoExchange();
    rig.Settle();
    // Two gems at 270 cost 540, and 600 - 540 leaves 60.
    EXPECT_EQ(rig.shop.zub->Quantity(), 60);
    EXPECT_EQ(rig.shop.gem->Quantity(), gemsBefore + 2);
    EXPECT_EQ(rig.exchange->CurrentQuantity(), 0);
    // Starting over counts as a change, so the widgets now draw "0" where they were empty before
    // the first change.
    EXPECT_EQ(rig.QuantityText(), "0");
    EXPECT_EQ(rig.PriceText(), "0");
    const PopupKeyPrize* prize = rig.shop.Find<PopupKeyPrize>();
    ASSERT_NE(prize, nullptr);
    EXPECT_TRUE(prize->IsOpened);
    const std::string text = prize->UiMsg->GetText();
    // Looks for the amount and the fixed phrase separately, so the wording and layout around them
    // may change.
    EXPECT_NE(text.find('2'), std::string::npos) << text;
    EXPECT_NE(text.find(UserMessages::GRANTED_KEY_FOR_EXCHANGE), std::string::npos) << text;
}

// With no gems chosen the exchange refuses for that reason; with two chosen it needs 540 and 539
// is one short. A refusal must leave both balances as they were.
TEST(ExchangeMechanismTest, RefusedExchangesChangeNothing) {
    const struct Case {
        int gems;
        int balanceAtExchange;  // the balance may fall after the gems were chosen
        std::string message;
    } cases[] = {
        {0, 600, std::string(UserMessages::VALUE_CANNOT_BE_ZERO)},
        {2, 539, std::string(UserMessages::DOESNT_HAVE_ENOUGH_COIN_FOR_DOING_THIS)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ExchangeRig rig;
        // 1000 covers two gems at 540, so the choice itself succeeds and just the later exchange
        // is refused.
        rig.Start(1000);
        for (int i = 0; i < c.gems; ++i)
            rig.exchange->AddOne();
        rig.shop.zub->Set(c.balanceAtExchange);
        const int gems = rig.shop.gem->Quantity();
        rig.exchange->DoExchange();
        rig.Settle();
        EXPECT_EQ(rig.shop.zub->Quantity(), c.balanceAtExchange);
        EXPECT_EQ(rig.shop.gem->Quantity(), gems);
        // The chosen quantity survives the refusal, unlike after a successful exchange, which
        // resets it to 0.
        EXPECT_EQ(rig.exchange->CurrentQuantity(), c.gems);
        EXPECT_EQ(rig.shop.MessageShown(), c.message);
        EXPECT_FALSE(rig.shop.Find<PopupKeyPrize>()->IsOpened);
    }
}

}  // namespace
}  // namespace game
