/*
 * Follows avatars from storage to screen: first the repository's load and saves, then picture
 * loading, then the shop, the widgets and the first choice in a built scene. RepositoryRig starts
 * the repository alone, over prefs and legacy rows seeded beforehand. ShopRig adds the gold
 * balance and the scene, then works it through taps, so a purchase runs from button to question to
 * repository to prefs. The repository's state does not redraw the widgets by itself: the face
 * waits for an observer event, and the full bodies draw when they start or are enabled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/SceneContext.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/runtime/Scene.h"
#include "engine/scene_view/SpriteRenderer.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/UserMessages.h"
#include "game/economy/AvatarRepository.h"
#include "game/economy/AvatarShopItem.h"
#include "game/economy/AvatarShopList.h"
#include "game/economy/AvatarWidgets.h"
#include "game/economy/PopupChooseGender.h"
#include "game/economy/PopupShop.h"
#include "game/economy/SpriteLoader.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/PopupKit.h"
#include "game/persistence/QuorelContext.h"
#include "tests/engine/render/PixelProbe.h"
#include "tests/game/economy/EconomyTestRuntime.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game {
namespace {

using Skus = std::vector<std::string>;

// The repository is bound under its own type and under IAvatarCatalog. Because it is eager, its
// load begins with Install, so anything it should find has to be stored earlier.
void BindAvatars(engine::Container& c) {
    c.Bind<AvatarRepository, IAvatarCatalog>()
        .FromNew([](engine::Resolver& r) {
            return std::make_unique<AvatarRepository>(r.Resolve<QuorelContext>(),
                                                      r.Resolve<engine::PlayerPrefs>(),
                                                      r.Resolve<engine::TaskScheduler>());
        })
        .Eager();
}

std::string FacePath(const std::string& sku) {
    return "sprites/avatars/face/" + sku + ".svg";
}
std::string BodyPath(const std::string& sku) {
    return "sprites/avatars/body/" + sku + ".svg";
}
// Compares only the end of the path, so whatever folder the sprite's full path starts with does
// not matter. The size check comes first because the subtraction is unsigned and would wrap for a
// path shorter than the one expected.
bool Shows(const engine::Sprite& sprite, const std::string& path) {
    const std::string& shown = sprite.Path();
    return shown.size() >= path.size() &&
           shown.compare(shown.size() - path.size(), path.size(), path) == 0;
}

// ---- The repository's first load ----

// The avatar repository alone over a database and prefs that an earlier install left.
struct RepositoryRig {
    testing::EconomyTestRuntime rig;
    AvatarRepository* avatars = nullptr;

    // Seed prefs, legacy rows and package files before calling this. The ASSERT leaves only this
    // function when it fails, not the test that called it.
    void Start() {
        rig.Install(&BindAvatars);
        avatars = &rig.Container().Resolve<AvatarRepository>();
        ASSERT_TRUE(rig.test.RunUntil([this] { return avatars->IsLoaded(); }));
    }
    engine::PlayerPrefs& prefs() { return rig.test.prefs(); }
    int LegacyRows() { return rig.Container().Resolve<QuorelContext>().AvatarShop().Count(); }
};

TEST(AvatarRepositoryTest, FirstLoadMergesTheLegacyTableTheKeysAndTheFreeAvatars) {
    // One earlier state of the device and what the first load must make of it. The strings in
    // bought are in their expected order, not merely a set.
    struct Case {
        const char* name;
        std::string legacyRows;  // values of AvatarShopDAO
        std::map<std::string, std::string> keys;
        Skus bought;
        std::string owned;
    };
    // The bought list is built as legacy rows first, then the stored key, then the two free
    // avatars, skipping repeats and rows marked ForSale. In the third case Female_Modern_1 comes
    // from the table, Male_Modern_3 from the key, then the free pair. The avatar in use comes from
    // the key if it names one, otherwise from the legacy row marked Owned.
    const Case cases[] = {
        {"fresh install", "", {}, {"Male_Modern_1", "Female_Modern_5"}, ""},
        {"legacy A bought and B in use",
         "('Male_Modern_2', 300, 'Zub', '', '', 'Bought'),"
         "('Female_Modern_1', 300, 'Zub', '', '', 'Owned'),"
         "('Male_Modern_3', 450, 'Zub', '', '', 'ForSale')",
         {},
         {"Male_Modern_2", "Female_Modern_1", "Male_Modern_1", "Female_Modern_5"},
         "Female_Modern_1"},
        {"the key in use wins over the legacy table",
         "('Female_Modern_1', 300, 'Zub', '', '', 'Owned')",
         {{"owned-avatar", "Male_Modern_3"}, {"bought-avatars", R"(["Male_Modern_3"])"}},
         {"Female_Modern_1", "Male_Modern_3", "Male_Modern_1", "Female_Modern_5"},
         "Male_Modern_3"},
        {"stored lists keep their order and lose their repeats",
         "",
         {{"owned-avatar", "Female_Modern_5"},
          {"bought-avatars", R"(["Female_Modern_5","Male_Modern_4","Male_Modern_4"])"}},
         {"Female_Modern_5", "Male_Modern_4", "Male_Modern_1"},
         "Female_Modern_5"},
        {"legacy rows without one in use leave the key's choice",
         "('Male_Modern_2', 300, 'Zub', '', '', 'Bought')",
         {},
         {"Male_Modern_2", "Male_Modern_1", "Female_Modern_5"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RepositoryRig rig;
        // An empty text would make an INSERT without values, so the fresh cases leave the table
        // alone.
        if (!c.legacyRows.empty())
            rig.rig.SeedSql("INSERT INTO AvatarShopDAO VALUES " + c.legacyRows + ";");
        for (const auto& [key, value] : c.keys)
            rig.prefs().SetString(key, value);
        rig.Start();
        EXPECT_EQ(rig.avatars->BoughtItems(), c.bought);
        EXPECT_EQ(rig.avatars->OwnedAvatar(), c.owned);
        EXPECT_EQ(rig.avatars->HasAlreadyChosenAvatar(), !c.owned.empty());
        // The stored list must match the merged one as compact JSON, so order and the absence of
        // repeats are checked in storage too.
        EXPECT_EQ(rig.prefs().GetString("bought-avatars"), nlohmann::json(c.bought).dump());
        EXPECT_TRUE(rig.prefs().HasKey("owned-avatar"));
        // The "absent" default separates a key stored with an empty text from one that was never
        // written; on a fresh install the first is expected.
        EXPECT_EQ(rig.prefs().GetString("owned-avatar", "absent"), c.owned);
        // Emptied once its avatars are saved, so a later start never reads it again.
        EXPECT_EQ(rig.LegacyRows(), 0);
        // The merge must already be on disk when the load ends, because the legacy rows that fed
        // it are gone by then.
        EXPECT_FALSE(rig.prefs().HasUnsavedChanges());
    }
}

TEST(AvatarRepositoryTest, ACatalogueThatFailsToLoadKeepsWhatWasBought) {
    RepositoryRig rig;
    // The sku is a number where a text is needed, so reading this catalogue fails. The files have
    // to be written before InstallAssets and before the repository starts.
    rig.rig.core.WritePackageFile("content/avatar-shop-items.json", R"([{"Sku": 5}])");
    rig.rig.core.WritePackageFile(
        "catalog/content.json",
        R"([{"key":"avatar-shop-items","type":"text","path":"content/avatar-shop-items.json"}])");
    rig.rig.core.InstallAssets();
    rig.prefs().SetString("bought-avatars",
                          R"(["Male_Modern_1","Female_Modern_5","Male_Classic_2"])");
    rig.prefs().SetString("owned-avatar", "Male_Classic_2");
    rig.Start();
    EXPECT_TRUE(rig.avatars->AvatarList().empty());
    EXPECT_TRUE(rig.rig.test.log().ContainsAt(engine::LogLevel::Error, "avatar catalogue"));
    EXPECT_TRUE(rig.avatars->HasAlreadyChosenAvatar());
    // Changing the avatar in use saves the repository. With an empty catalogue, Male_Classic_2
    // cannot be looked up, yet it must remain in the stored list.
    rig.avatars->SetOwnedAvatar("Male_Modern_1");
    EXPECT_EQ(rig.prefs().GetString("bought-avatars"),
              R"(["Male_Modern_1","Female_Modern_5","Male_Classic_2"])");
}

TEST(AvatarRepositoryTest, ChangesBeforeTheLoadEndsAreAppliedAfterItAndNothingIsLost) {
    RepositoryRig rig;
    rig.prefs().SetString("bought-avatars",
                          R"(["Male_Modern_1","Female_Modern_5","Male_Modern_2"])");
    // Installs directly instead of through Start, which would wait for the load and close the
    // window this test needs.
    rig.rig.Install(&BindAvatars);
    AvatarRepository& avatars = rig.rig.Container().Resolve<AvatarRepository>();
    ASSERT_FALSE(avatars.IsLoaded());  // the database opens a frame later
    avatars.SetOwnedAvatar("Female_Modern_5");
    // Nothing may be written yet: a save at this point would come before the stored list was read
    // and could replace it with less.
    EXPECT_EQ(rig.prefs().GetString("owned-avatar", "absent"), "absent");
    ASSERT_TRUE(rig.rig.test.RunUntil([&] { return avatars.IsLoaded(); }));
    EXPECT_EQ(avatars.OwnedAvatar(), "Female_Modern_5");
    EXPECT_EQ(rig.prefs().GetString("owned-avatar"), "Female_Modern_5");
    // The early choice was applied on top of the stored list, so all three bought avatars are
    // still there.
    EXPECT_EQ(rig.prefs().GetString("bought-avatars"),
              R"(["Male_Modern_1","Female_Modern_5","Male_Modern_2"])");
}

TEST(AvatarRepositoryTest, BoughtAvatarsThatCannotBeReadAreKeptAside) {
    RepositoryRig rig;
    // One entry that is not a text makes the whole list unreadable: Male_Modern_2 is not picked
    // out of it, and the load goes on with the free avatars alone. The original text is copied
    // unchanged to a second key, so what the player had is not lost.
    rig.prefs().SetString("bought-avatars", R"(["Male_Modern_2", 7])");
    rig.Start();
    EXPECT_EQ(rig.avatars->BoughtItems(), (Skus{"Male_Modern_1", "Female_Modern_5"}));
    EXPECT_EQ(rig.prefs().GetString("bought-avatars.corrupt-1"), R"(["Male_Modern_2", 7])");
}

TEST(AvatarRepositoryTest, ARestoreReplacesTheBoughtListUnlessItHasNone) {
    RepositoryRig rig;
    rig.Start();
    // nullopt means the restored data carried no list, so the current one stays. That is different
    // from passing a list, which replaces everything.
    rig.avatars->SetBoughtAvatars(std::nullopt);
    EXPECT_EQ(rig.avatars->BoughtItems(), (Skus{"Male_Modern_1", "Female_Modern_5"}));
    rig.avatars->SetBoughtAvatars(Skus{"Female_Modern_5", "Female_Classic_1"});
    rig.avatars->SetOwnedAvatar("Female_Classic_1");
    // Replaced and not merged: Male_Modern_1 was in the list before and is not in it now.
    EXPECT_EQ(rig.prefs().GetString("bought-avatars"), R"(["Female_Modern_5","Female_Classic_1"])");
    EXPECT_EQ(rig.prefs().GetString("owned-avatar"), "Female_Classic_1");
}

// ---- Pictures ----

TEST(SpriteLoaderTest, AnyKeyThatNamesNoAvatarPictureShowsTheDefault) {
    testing::EconomyTestRuntime rig;
    rig.Install({});
    struct Case {
        std::string key;
        bool isFullBody;
        std::string path;
    };
    const Case cases[] = {
        {"Female_Classic_2", false, FacePath("Female_Classic_2")},
        {"Female_Classic_2", true, BodyPath("Female_Classic_2")},
        {"NoSuchAvatar", false, FacePath("Male_Modern_1")},
        {"", true, BodyPath("Male_Modern_1")},
        // Keys an opponent's phone might send that are labels or paths, not skus.
        {"Avatar", false, FacePath("Male_Modern_1")},
        {"Face", false, FacePath("Male_Modern_1")},
        {"Fullbody", true, BodyPath("Male_Modern_1")},
        {"sprites/avatars/face/Male_Classic_1.svg", false, FacePath("Male_Modern_1")},
        {"../../settings.json", false, FacePath("Male_Modern_1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + (c.isFullBody ? " body" : " face"));
        // Loading takes the sku and the picture kind and finishes in a later frame, so the task is
        // run to its end before Result is read. An unknown key still gives a valid sprite, the
        // default face or body according to the flag.
        engine::Task<engine::Sprite> load = SpriteLoader::LoadAvatar(c.key, c.isFullBody);
        ASSERT_TRUE(rig.test.RunUntil([&load] { return load.IsDone(); }, 3));
        const engine::Sprite sprite = load.Result();
        ASSERT_TRUE(sprite.IsValid());
        EXPECT_TRUE(Shows(sprite, c.path)) << sprite.Path();
    }
}

// ---- The shop, the widgets and the gender choice, in a scene ----

// What the test scene holds besides the shop.
struct AvatarScene {
    UiSyncAvatar* face = nullptr;
    UiSyncAvatarFullBody* body = nullptr;
    UiSyncFullBodyAvatar* world = nullptr;
    PopupChooseGender* gender = nullptr;
};

// Tells BuildAvatarScene where to store the widgets it creates. It is set only around that call in
// ShopRig::Start, so building the scene from anywhere else would go through a null pointer.
AvatarScene* gScene = nullptr;

// Builds the smallest scene the shop needs: a scene context, a canvas with a background, the three
// avatar widgets, the shop and the gender choice. Each widget is handed its image or renderer
// right after it is created, before the scene runs its first frame in Start.
void BuildAvatarScene(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("Scene");
    root.AddComponent<engine::SceneContext>();
    engine::GameObject& canvas = root.CreateChild("Canvas");
    canvas.AddComponent<engine::Canvas>();
    PopupKit::AddImage(canvas, "Background", "BgMenu", {0, 0}, PopupKit::kScreen, {"Background"});

    engine::GameObject& face = canvas.CreateChild("Face");
    gScene->face = &face.AddComponent<UiSyncAvatar>();
    gScene->face->Avatar = &face.AddComponent<engine::Image>();
    engine::GameObject& body = canvas.CreateChild("Body");
    gScene->body = &body.AddComponent<UiSyncAvatarFullBody>();
    // The picture sits on a child object, so the widget can hide it while loading without
    // switching itself off.
    gScene->body->Avatar = &body.CreateChild("Picture").AddComponent<engine::Image>();
    engine::GameObject& character = root.CreateChild("Character");
    gScene->world = &character.AddComponent<UiSyncFullBodyAvatar>();
    gScene->world->CharacterSpriteRenderer = &character.AddComponent<engine::SpriteRenderer>();

    PopupShop::Build(canvas, true);
    gScene->gender = &PopupChooseGender::Build(canvas);
}

// A running game with the avatar scene loaded, plus helpers that act as the player would. Start
// has to come first: it fills zub and avatars, and most of the helpers dereference what they look
// up in the scene.
struct ShopRig {
    testing::EconomyTestRuntime rig;
    AvatarScene scene;
    ZubManager* zub = nullptr;
    AvatarRepository* avatars = nullptr;

    // Registers the scene, installs the services, waits for both stores, sets the balance and only
    // then loads the scene, so that the widgets start on loaded data. The scene callback holds
    // this rig's address, so the rig must stay where it is.
    void Start(int balance) {
        rig.runtime.RegisterScene("Avatars", [this](engine::Scene& s) {
            gScene = &scene;
            BuildAvatarScene(s);
            gScene = nullptr;
        });
        rig.Install([](engine::Container& c) {
            BuildFrontEndObjects(c.Root());
            testing::FrontEndTestRuntime::BindFrontEnd(c);
            c.Bind<ZubManager>().FromNewComponentOnRoot().Eager();
            BindAvatars(c);
        });
        zub = &rig.Container().Resolve<ZubManager>();
        avatars = &rig.Container().Resolve<AvatarRepository>();
        // Balance and avatars finish loading independently, so one being ready says nothing about
        // the other.
        ASSERT_TRUE(rig.test.RunUntil([this] { return zub->IsLoaded() && avatars->IsLoaded(); }));
        zub->Set(balance);
        rig.runtime.LoadScene("Avatars");
        rig.test.StepFrames(3);
    }

    template <class T>
    T* Find() const {
        return rig.runtime.FindObjectOfType<T>(true);
    }
    PopupShop& Shop() const { return *Find<PopupShop>(); }
    // Taps the object's place on the screen, so the object has to be visible and not covered. The
    // half second afterwards lets a popup finish opening or closing, and it also means that
    // anything checked next is seen later and not at the moment of the tap.
    void Tap(const engine::GameObject& object) {
        rig.test.Tap(testing::FrontEndTestRuntime::PointOf(object));
        rig.test.Advance(0.5);
    }
    // Opens the shop on its avatar tab.
    void OpenAvatarShop() {
        Shop().Open();
        rig.test.Advance(0.5);
        Tap(Shop().AvatarTab->GetGameObject());
    }
    // Throws when the sku is not listed, since there is no item to refer to; gtest reports the
    // exception as a failure. The items exist only once the avatar tab has been opened.
    AvatarShopItem& Item(const std::string& sku) const {
        for (AvatarShopItem* item : rig.runtime.FindObjectsOfType<AvatarShopItem>(true)) {
            if (item->Sku == sku)
                return *item;
        }
        throw std::logic_error("no item " + sku);
    }
    void TapItem(const std::string& sku) { Tap(Item(sku).button->GetGameObject()); }
    std::string Label(const std::string& sku) const { return Item(sku).btnText->GetText(); }
    // Gives an empty text when the popup is missing or closed, so a case can expect "" to say that
    // no message appeared.
    std::string MessageShown() const {
        const PopupMessage* popup = Find<PopupMessage>();
        return popup != nullptr && popup->IsOpened ? popup->messageText->GetText() : "";
    }
    PopupConfirm& Confirm() const { return *Find<PopupConfirm>(); }
    // Answers the open question by tapping its button. As it goes through Tap, half a second
    // passes before the caller sees the result.
    void Answer(bool yes) {
        Tap(yes ? Confirm().confirmButton->GetGameObject()
                : Confirm().decilneButton->GetGameObject());
    }
    engine::PlayerPrefs& prefs() { return rig.test.prefs(); }
};

TEST(AvatarShopTest, ListsTheCatalogueWithEachAvatarsState) {
    ShopRig shop;
    shop.Start(0);
    shop.avatars->SetOwnedAvatar("Female_Modern_5");
    // The items are created when the tab is first opened, not with the scene, so none may exist
    // yet.
    EXPECT_TRUE(shop.rig.runtime.FindObjectsOfType<AvatarShopItem>(true).empty());
    shop.OpenAvatarShop();
    EXPECT_FALSE(shop.Shop().ScrollGoldShop->ActiveSelf());
    EXPECT_TRUE(shop.Shop().ScrollAvatar->ActiveInHierarchy());
    EXPECT_EQ(shop.Shop().AvatarTab->GetSprite(), shop.Shop().ActiveTabSprite);
    const auto items = shop.rig.runtime.FindObjectsOfType<AvatarShopItem>(true);
    // There is one item for each catalogue entry. The ASSERT matters because the lookups below
    // throw if the list was not filled.
    ASSERT_EQ(items.size(), shop.avatars->AvatarList().size());
    struct Case {
        std::string sku;
        std::string_view label;
        bool priceShown;
    };
    // The three states of an item: in use, bought, and for sale. The price tag is shown only for
    // the last, since the others cost nothing more.
    const Case cases[] = {
        {"Female_Modern_5", AvatarShopItem::kInUseLabel, false},
        {"Male_Modern_1", AvatarShopItem::kBoughtLabel, false},
        {"Male_Modern_2", AvatarShopItem::kForSaleLabel, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sku);
        AvatarShopItem& item = shop.Item(c.sku);
        EXPECT_EQ(item.GetGameObject().Name(), c.sku);
        EXPECT_TRUE(Shows(item.avatar->GetSprite(), FacePath(c.sku)));
        EXPECT_EQ(item.btnText->GetText(), c.label);
        EXPECT_EQ(item.priceTag->ActiveSelf(), c.priceShown);
    }
    EXPECT_EQ(shop.Item("Male_Modern_2").priceText->GetText(), "300");
    // Back to the gold shop.
    shop.Tap(shop.Shop().GoldShopTab->GetGameObject());
    EXPECT_TRUE(shop.Shop().ScrollGoldShop->ActiveInHierarchy());
    EXPECT_FALSE(shop.Shop().ScrollAvatar->ActiveSelf());
}

TEST(AvatarShopTest, BuyingTakesThePriceOnceAndLandsWithTheAvatarInOneSave) {
    ShopRig shop;
    // The balance equals the price of 300, so the purchase must be allowed at exactly the price
    // and leave 0.
    shop.Start(300);
    shop.avatars->SetOwnedAvatar("Male_Modern_1");
    shop.OpenAvatarShop();
    shop.TapItem("Male_Modern_2");
    ASSERT_TRUE(shop.Confirm().IsOpened);
    EXPECT_EQ(shop.Confirm().Message(), UserMessages::ARE_YOU_SURE_TO_BUY_THIS_ITEM);
    // Flushes what earlier steps left pending, so the count taken next grows only through the
    // purchase.
    shop.prefs().Save();
    const int savesBefore = shop.prefs().SaveCount();
    // Answers the popup directly instead of using the rig's helper, whose tap would let half a
    // second pass. The checks below therefore see what the answer did on the spot, before a later
    // save could hide a missing one.
    shop.Confirm().Answer(true);
    EXPECT_EQ(shop.zub->Quantity(), 0);
    EXPECT_EQ(shop.avatars->BoughtItems(),
              (Skus{"Male_Modern_1", "Female_Modern_5", "Male_Modern_2"}));
    // The price and the avatar went into one save, made before the answer returned.
    EXPECT_EQ(shop.prefs().SaveCount(), savesBefore + 1);
    EXPECT_FALSE(shop.prefs().HasUnsavedChanges());
    shop.rig.test.Advance(0.5);
    EXPECT_EQ(shop.prefs().GetInt("zub"), 0);
    // One save for both means that storage cannot end up with the gold taken and the avatar
    // missing, or the other way round.
    EXPECT_EQ(shop.prefs().GetString("bought-avatars"),
              R"(["Male_Modern_1","Female_Modern_5","Male_Modern_2"])");
    // Bought, not put in use: the face widgets keep the old avatar.
    EXPECT_EQ(shop.Label("Male_Modern_2"), AvatarShopItem::kBoughtLabel);
    EXPECT_FALSE(shop.Item("Male_Modern_2").priceTag->ActiveSelf());
    EXPECT_EQ(shop.avatars->OwnedAvatar(), "Male_Modern_1");
    EXPECT_TRUE(Shows(shop.scene.face->Avatar->GetSprite(), FacePath("Male_Modern_1")));
    // A second tap puts it in use and charges nothing.
    shop.TapItem("Male_Modern_2");
    // A bought avatar goes straight into use, so no question is asked.
    EXPECT_FALSE(shop.Confirm().IsOpened);
    EXPECT_EQ(shop.zub->Quantity(), 0);
    EXPECT_EQ(shop.avatars->OwnedAvatar(), "Male_Modern_2");
    // Still the two free avatars and the purchase; putting it in use must not list it again.
    EXPECT_EQ(shop.avatars->BoughtItems().size(), 3u);
}

TEST(AvatarShopTest, ShortOfTheFeeOrDecliningBuysNothing) {
    // The price is 300. With 299 the player is short from the start; with 300 and a refusal
    // nothing changes and no message appears; in the last case 300 is enough at the tap, but 100
    // is left at the answer, so the balance has to be checked again then.
    struct Case {
        const char* name;
        int balance;
        int balanceWhenAnswering;  // the player may spend while the question is open
        bool answer;
        std::string_view message;
    };
    const Case cases[] = {
        {"one short", 299, 299, true, UserMessages::NOT_ENOUGH_GOLD},
        {"declined", 300, 300, false, ""},
        {"spent while asked", 300, 100, true, UserMessages::NOT_ENOUGH_GOLD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopRig shop;
        shop.Start(c.balance);
        shop.OpenAvatarShop();
        shop.TapItem("Male_Modern_2");
        // A case where the balance is short may be turned down without a question, so the answer
        // is given only if one is open.
        if (shop.Confirm().IsOpened) {
            shop.zub->Set(c.balanceWhenAnswering);
            shop.Answer(c.answer);
        }
        // In the case that starts short, both balances are 299, so this holds whether or not the
        // question was opened.
        EXPECT_EQ(shop.zub->Quantity(), c.balanceWhenAnswering);
        EXPECT_FALSE(shop.avatars->IsBought("Male_Modern_2"));
        EXPECT_EQ(shop.Label("Male_Modern_2"), AvatarShopItem::kForSaleLabel);
        EXPECT_EQ(shop.MessageShown(), c.message);
        EXPECT_EQ(shop.prefs().GetString("bought-avatars"),
                  R"(["Male_Modern_1","Female_Modern_5"])");
    }
}

TEST(AvatarShopTest, ChoosingABoughtAvatarPutsItInUseEverywhere) {
    ShopRig shop;
    shop.Start(0);
    // Set before the shop opens, so the items are created with this avatar already marked as in
    // use.
    shop.avatars->SetOwnedAvatar("Male_Modern_1");
    shop.OpenAvatarShop();
    EXPECT_EQ(shop.Label("Male_Modern_1"), AvatarShopItem::kInUseLabel);
    shop.TapItem("Female_Modern_5");
    EXPECT_EQ(shop.avatars->OwnedAvatar(), "Female_Modern_5");
    EXPECT_EQ(shop.prefs().GetString("owned-avatar"), "Female_Modern_5");
    EXPECT_EQ(shop.Label("Female_Modern_5"), AvatarShopItem::kInUseLabel);
    // The previous avatar's item has to be refreshed too, or two items would both claim to be in
    // use.
    EXPECT_EQ(shop.Label("Male_Modern_1"), AvatarShopItem::kBoughtLabel);
    // The face redraws only on the observer event, so this also shows that the shop fires it after
    // changing the avatar.
    EXPECT_TRUE(Shows(shop.scene.face->Avatar->GetSprite(), FacePath("Female_Modern_5")));
    // The avatar in use only says so.
    shop.TapItem("Female_Modern_5");
    EXPECT_EQ(shop.MessageShown(), UserMessages::YOU_OWNED_ITEM_BEFORE);
    EXPECT_EQ(shop.avatars->OwnedAvatar(), "Female_Modern_5");
    EXPECT_EQ(shop.Label("Female_Modern_5"), AvatarShopItem::kInUseLabel);
}

TEST(AvatarWidgetsTest, TheFaceFollowsTheChoiceAndTheFullBodiesShowTheAvatarInUse) {
    ShopRig shop;
    shop.Start(0);
    // Nothing chosen yet: the default avatar.
    EXPECT_TRUE(Shows(shop.scene.face->Avatar->GetSprite(), FacePath("Male_Modern_1")));
    EXPECT_TRUE(
        Shows(shop.scene.world->CharacterSpriteRenderer->GetSprite(), BodyPath("Male_Modern_1")));
    shop.avatars->SetOwnedAvatar("Female_Classic_1");
    // The face redraws on the event only; the full body each time it is enabled.
    EXPECT_TRUE(Shows(shop.scene.face->Avatar->GetSprite(), FacePath("Male_Modern_1")));
    Observer::VexaObserver::Fire(ObserverKey::OnUpdateAvatar);
    // The redraw needs a frame after the event, because the picture is loaded as a task.
    shop.rig.test.Step();
    EXPECT_TRUE(Shows(shop.scene.face->Avatar->GetSprite(), FacePath("Female_Classic_1")));

    engine::GameObject& body = shop.scene.body->GetGameObject();
    // Switching the object off and on stands for leaving and reopening a screen, which is when the
    // full body reads the avatar in use again.
    body.SetActive(false);
    body.SetActive(true);
    engine::Image& picture = *shop.scene.body->Avatar;
    // The picture is hidden until the new sprite has arrived, so the previous avatar does not
    // flash up.
    EXPECT_FALSE(picture.GetGameObject().ActiveSelf());
    shop.rig.test.StepFrames(2);
    EXPECT_TRUE(picture.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shows(picture.GetSprite(), BodyPath("Female_Classic_1")));
    // Drawn once, when it started.
    EXPECT_TRUE(
        Shows(shop.scene.world->CharacterSpriteRenderer->GetSprite(), BodyPath("Male_Modern_1")));
}

TEST(PopupChooseGenderTest, EachButtonPutsItsFreeAvatarInUseAndCloses) {
    struct Case {
        bool male;
        std::string sku;
    };
    for (const Case& c : {Case{true, "Male_Modern_1"}, Case{false, "Female_Modern_5"}}) {
        SCOPED_TRACE(c.sku);
        ShopRig shop;
        shop.Start(0);
        // A fresh rig for each button guarantees that no avatar is chosen, so the choice checked
        // below can only come from this tap.
        ASSERT_FALSE(shop.avatars->HasAlreadyChosenAvatar());
        PopupChooseGender& popup = *shop.scene.gender;
        popup.Open();
        shop.rig.test.Advance(0.5);
        shop.Tap(c.male ? popup.maleButton->GetGameObject() : popup.femaleButton->GetGameObject());
        EXPECT_TRUE(shop.avatars->HasAlreadyChosenAvatar());
        EXPECT_EQ(shop.prefs().GetString("owned-avatar"), c.sku);
        EXPECT_TRUE(Shows(shop.scene.face->Avatar->GetSprite(), FacePath(c.sku)));
        EXPECT_FALSE(popup.IsOpened);
        // The popup must be closed and its object switched off as well, since IsOpened alone would
        // not show that it has left the screen.
        EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    }
}

TEST(AvatarShopScreenshotTest, TheAvatarTabWithAvatarsInUseBoughtAndForSale) {
    ShopRig shop;
    shop.Start(500);
    // Bought and put in use before the shop opens, which gives the tab one item in each state:
    // this one in use, Male_Modern_1 bought, and Female_Modern_1 for sale.
    shop.avatars->Buy("Male_Modern_2");
    shop.avatars->SetOwnedAvatar("Male_Modern_2");
    shop.OpenAvatarShop();
    const std::filesystem::path folder = std::filesystem::path(QUOREL_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(shop.rig.test.RenderToPng(folder / "avatar-shop.png"));

    // Each button's face shows its state's colour; each row its avatar's face.
    const SDL_Surface& pixels = shop.rig.test.RenderFrame().Pixels();
    // Turns canvas coordinates, with the origin in the centre and y upwards, into pixels counted
    // from the top left. The canvas point (-130, 100), for example, becomes pixel (410, 860). The
    // numbers are half of a 1080 by 1920 frame, so they hold for that size only.
    const auto at = [&pixels](engine::Vec2 canvas) {
        return test_pixels::At(pixels, static_cast<int>(540 + canvas.x),
                               static_cast<int>(960 - canvas.y));
    };
    // The colour test is a plain function pointer, which a lambda converts to only while it
    // captures nothing. The tests compare channels loosely instead of asking for exact values.
    struct Case {
        std::string sku;
        bool (*colour)(test_pixels::Rgba);
    };
    const Case cases[] = {
        {"Male_Modern_2", [](test_pixels::Rgba p) { return p.b > p.r + 60; }},  // blue: in use
        {"Male_Modern_1", [](test_pixels::Rgba p) { return p.r > 200 && p.b < 120; }},    // yellow
        {"Female_Modern_1", [](test_pixels::Rgba p) { return p.g > p.r && p.g > p.b; }},  // green
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sku);
        const AvatarShopItem& item = shop.Item(c.sku);
        const engine::Vec2 button = item.button->GetGameObject().GetTransform().Position();
        // Samples a point 130 left of the button's centre and 25 below it; on a canvas where y
        // points up, the negative offset goes down.
        const test_pixels::Rgba face = at(button + engine::Vec2{-130, -25});
        EXPECT_TRUE(c.colour(face)) << face.r << "," << face.g << "," << face.b;
        const engine::Vec2 avatar = item.avatar->GetGameObject().GetTransform().Position();
        const test_pixels::Rgba middle = at(avatar);
        // Packs red, green and blue into one number in the order 0xRRGGBB, so a single comparison
        // rules out one exact colour at the centre of the picture.
        EXPECT_NE(middle.r * 65536 + middle.g * 256 + middle.b, 0xFDEABE);
    }
}

TEST(AvatarShopScreenshotTest, TheChoiceOfTheFirstAvatar) {
    ShopRig shop;
    shop.Start(0);
    shop.scene.gender->Open();
    shop.rig.test.Advance(0.6);
    const std::filesystem::path folder = std::filesystem::path(QUOREL_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    // Checks only that the picture was written; what it shows is left to whoever looks at it.
    ASSERT_TRUE(shop.rig.test.RenderToPng(folder / "choose-gender.png"));
}

}  // namespace
}  // namespace game
