/*
 * Checks that the wallet and progress widgets show the stored values and then follow the managers.
 * WidgetRig seeds the preferences and a progression counter, installs the managers over the real
 * database, and builds each widget beside a text on the same object. The tests change a manager,
 * read that text back, and count the observers to see that subscriptions neither pile up nor
 * outlive their scene. Seeding has to come before Install, which creates the managers and boots
 * the game.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Mechanism.h"
#include "game/core/ObserverKey.h"
#include "game/core/Progression.h"
#include "game/economy/GemManager.h"
#include "game/economy/GradeManager.h"
#include "game/economy/ProgressWidgets.h"
#include "game/economy/WalletWidgets.h"
#include "game/economy/XpManager.h"
#include "game/economy/ZubManager.h"
#include "tests/game/economy/EconomyTestRuntime.h"

namespace game {
namespace {

struct WidgetRig {
    testing::EconomyTestRuntime rig;
    ZubManager* zub = nullptr;
    GemManager* gem = nullptr;

    WidgetRig() {
        // These are the balances the first widgets must show. Both managers are bound as eager, so
        // the values have to be stored before Install.
        rig.test.prefs().SetInt("zub", 70);
        rig.test.prefs().SetInt("gem", 3);
        rig.SeedCounters({{std::string(Progression::PLAYING_OFFLINE), 1}});
        rig.runtime.RegisterScene("Hud", [](engine::Scene&) {});
        rig.Install([](engine::Container& c) {
            c.Bind<ZubManager>().FromNewComponentOnRoot().Eager();
            c.Bind<GemManager>().FromNewComponentOnRoot().Eager();
        });
        zub = &rig.Container().Resolve<ZubManager>();
        gem = &rig.Container().Resolve<GemManager>();
        EXPECT_TRUE(rig.WaitForDb());
    }
    template <class W>
    W& Widget(engine::Ref<engine::Text> W::*field, const char* name) {
        engine::GameObject& object = rig.runtime.CreateObject(name);
        auto& text = object.AddComponent<engine::Text>();
        // The object stays off while W is added, so W is not enabled before its text pointer is
        // set and its dependencies are injected. Switching it on and stepping once lets it start
        // with both in place.
        object.SetActive(false);
        W& widget = object.AddComponent<W>();
        widget.*field = &text;
        rig.Container().Inject(object);
        object.SetActive(true);
        rig.test.Step();
        return widget;
    }
    static const std::string& Shown(const engine::Component& widget) {
        return widget.GetGameObject().GetComponent<engine::Text>()->GetText();
    }
    static int Listeners(std::string_view key) {
        int n = 0;
        for (const EventModel& model : Mechanism::Ins().Listeners())
            n += model.Type == key ? 1 : 0;
        return n;
    }
};

TEST(WalletWidgetsTest, TheyShowTheBalanceAndFollowItWithOneSubscription) {
    WidgetRig w;
    UiSyncCoin& coin = w.Widget(&UiSyncCoin::_text, "Coins");
    UiSyncKey& key = w.Widget(&UiSyncKey::_text, "Gems");
    EXPECT_EQ(WidgetRig::Shown(coin), "70");
    EXPECT_EQ(WidgetRig::Shown(key), "3");

    // A widget that subscribed on every enable without a check would have three listeners after
    // these two rounds instead of one.
    for (int i = 0; i < 2; ++i) {
        coin.GetGameObject().SetActive(false);
        coin.GetGameObject().SetActive(true);
    }
    EXPECT_EQ(WidgetRig::Listeners(ObserverKey::OnCoinChanged), 1);
    w.zub->Add(5);
    w.gem->Add(1);
    EXPECT_EQ(WidgetRig::Shown(coin), "75");
    EXPECT_EQ(WidgetRig::Shown(key), "4");

    // A restore writes without telling; the widget shows it when enabled again.
    w.zub->Set(500);
    EXPECT_EQ(WidgetRig::Shown(coin), "75");
    coin.GetGameObject().SetActive(false);
    // The result is 500 - 100 = 400 although the text still says 75, so the widget takes the
    // manager's balance and does not apply the change to what it shows.
    w.zub->Reduce(100);  // a disabled widget still follows
    EXPECT_EQ(WidgetRig::Shown(coin), "400");
    w.zub->Set(20);
    coin.GetGameObject().SetActive(true);
    EXPECT_EQ(WidgetRig::Shown(coin), "20");

    // Its scene's unload drops the subscription.
    w.rig.runtime.LoadScene("Hud");
    w.rig.test.Step();
    EXPECT_EQ(WidgetRig::Listeners(ObserverKey::OnCoinChanged), 0);
}

TEST(ProgressWidgetsTest, TheLastStartedWidgetOfEachKindFollowsTheXp) {
    WidgetRig w;
    UiSyncGrade& first = w.Widget(&UiSyncGrade::Text, "Grade");
    UiSyncXp& xp = w.Widget(&UiSyncXp::value, "Xp");
    engine::GameObject& sliderObject = w.rig.runtime.CreateObject("XpBar");
    sliderObject.SetActive(false);
    auto& slider = sliderObject.AddComponent<engine::Slider>();
    sliderObject.AddComponent<UiSyncSliderXp>().slider = &slider;
    sliderObject.SetActive(true);
    w.rig.test.Step();
    EXPECT_EQ(WidgetRig::Shown(first), "1");
    EXPECT_EQ(WidgetRig::Shown(xp), "0/10");
    EXPECT_FLOAT_EQ(slider.Value(), 0);

    XpManager::Ins().Add(5);
    // Grade 1 takes 10 XP, so 5 + 10 = 15 moves to grade 2 with 5 left of the 20 needed there. The
    // bar shows 5 / 20 = 0.25.
    XpManager::Ins().Add(10);
    EXPECT_EQ(WidgetRig::Shown(first), "2");
    EXPECT_EQ(WidgetRig::Shown(xp), "5/20");
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);

    UiSyncGrade& second = w.Widget(&UiSyncGrade::Text, "Grade again");
    // 5 + 15 = 20 meets the need of grade 2 exactly, which is enough for grade 3. The newer widget
    // has taken over, so the first one keeps its old "2".
    XpManager::Ins().Add(15);
    EXPECT_EQ(WidgetRig::Shown(second), "3");
    EXPECT_EQ(WidgetRig::Shown(first), "2");

    // The widgets' scene goes; the next victory calls none of them.
    w.rig.runtime.LoadScene("Hud");
    w.rig.test.Step();
    XpManager::Ins().Add(30);
    EXPECT_EQ(GradeManager::Ins().Grade, 4);
}

TEST(ProgressWidgetsTest, NumbersPrintInTheirShortestForm) {
    EXPECT_EQ(FormatNumber(10), "10");
    EXPECT_EQ(FormatNumber(0), "0");
    EXPECT_EQ(FormatNumber(12.5), "12.5");
    EXPECT_EQ(FormatNumber(-10), "-10");
}

}  // namespace
}  // namespace game
