/*
 * Checks small front-end components, each on its own CoreTestRuntime with simulated time, clock
 * and input. The usual path is to create an object, add the component, set its public fields and
 * then step or advance time and read the result from the object. Where a component acts on being
 * enabled, the object is first made inactive so that the fields are in place when it wakes.
 * Countdown, the quotes, the arena index and the canvas also show how state carries over between
 * calls, cycles or objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/platform/AppInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/SelectedArenaIndex.h"
#include "game/front_end/Countdown.h"
#include "game/front_end/DebugConsoleActivator.h"
#include "game/front_end/InterfaceWidgets.h"
#include "game/front_end/MotivationalQuotes.h"
#include "game/front_end/SceneCanvas.h"
#include "game/front_end/SmallBehaviours.h"
#include "game/front_end/TabSetActive.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game {
namespace {

using testing::CoreTestRuntime;

TEST(CountdownTest, CountsDownBySecondsAndWrapsAtMidnight) {
    CoreTestRuntime core;
    engine::GameObject& object = core.runtime.CreateObject("Countdown");
    engine::Text& text = object.AddComponent<engine::Text>();
    Countdown& countdown = core.test.AddInjected<Countdown>(object);
    countdown.countdown = &text;
    countdown.StartCountingDown(0, 0, 1);
    // The first text appears after a full second, so starting from one second shows 0:0:0 first.
    // The next tick goes below zero and wraps to 23:59:59. The parts are not padded with zeros.
    for (const char* shown : {"0:0:0", "23:59:59", "23:59:58"}) {
        core.test.Advance(1.0);
        EXPECT_EQ(text.GetText(), shown);
    }
    // Days beyond the first are folded away.
    countdown.StartCountingDown(49, 0, 0);
    // 49 hours less one second is 48:59:59; the 48 hours are two whole days and drop out, leaving
    // 0:59:59.
    core.test.Advance(1.0);
    EXPECT_EQ(text.GetText(), "0:59:59");
}

TEST(CountdownTest, ToTheNextDayStartsWhenEnabledAndStopsWhenDisabled) {
    CoreTestRuntime core;
    // Ten seconds before midnight, so one second after enabling the text reads 0:0:9.
    core.test.localClock().Set({2026, 5, 5, 23, 59, 50, 0});
    engine::GameObject& object = core.runtime.CreateObject("Countdown");
    // Kept inactive until the text and toNextDay are set, because enabling the object is what
    // starts the count.
    object.SetActive(false);
    engine::Text& text = object.AddComponent<engine::Text>();
    Countdown& countdown = core.test.AddInjected<Countdown>(object);
    countdown.countdown = &text;
    countdown.toNextDay = true;
    object.SetActive(true);
    core.test.Advance(1.0);
    EXPECT_EQ(text.GetText(), "0:0:9");
    object.SetActive(false);
    // Three seconds pass without a change to the text: a disabled countdown does not tick.
    core.test.Advance(3.0);
    EXPECT_EQ(text.GetText(), "0:0:9");
    // Enabling reads the clock afresh and does not resume from nine seconds. At exactly midnight a
    // whole day lies ahead, so the first tick shows 23:59:59.
    core.test.localClock().Set({2026, 5, 6, 0, 0, 0, 0});
    object.SetActive(true);
    core.test.Advance(1.0);
    EXPECT_EQ(text.GetText(), "23:59:59");
}

struct QuotesTest : ::testing::Test {
    CoreTestRuntime core;
    // Has to run before the quotes are first asked for. The file is written first so that
    // InstallAssets finds it in place.
    void UseQuotes(const std::string& json) {
        core.WritePackageFile("resources/Jsons/MotivationalQuotes.json", json);
        core.InstallAssets();
    }
};

// The first cycle may come in any order, so it is compared as a set; four draws giving four
// different texts means none was repeated. If the first cycle gave 2, 4, 1, 3, the second must
// give 3, 1, 4, 2.
TEST_F(QuotesTest, EveryQuoteOnceACycleAndTheNextCycleBackwards) {
    UseQuotes(R"(["الف","ب","پ","ت"])");
    std::vector<std::string> first;
    for (int i = 0; i < 4; ++i)
        first.push_back(MotivationalQuotes::Ins().GetNew());
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()),
              (std::set<std::string>{"الف", "ب", "پ", "ت"}));
    // The given ones, in the order given, become the pool, which gives from its end.
    std::vector<std::string> second;
    for (int i = 0; i < 4; ++i)
        second.push_back(MotivationalQuotes::Ins().GetNew());
    EXPECT_EQ(second, std::vector<std::string>(first.rbegin(), first.rend()));
}

TEST_F(QuotesTest, AnEmptyListGivesEmptyTexts) {
    UseQuotes("[]");
    EXPECT_EQ(MotivationalQuotes::Ins().GetNew(), "");
    // Asked twice because the second call finds the pool empty as well and still has to return.
    EXPECT_EQ(MotivationalQuotes::Ins().GetNew(), "");
}

// UseQuotes is not called, so nothing replaces the list that comes with the package.
TEST_F(QuotesTest, TheShippedQuotesLoad) {
    EXPECT_FALSE(MotivationalQuotes::Ins().GetNew().empty());
}

// A finger lifted at a canvas point.
void TouchTap(CoreTestRuntime& core, engine::Vec2 at) {
    auto& input = core.runtime.Services().Get<engine::InputSystem>();
    input.Queue({engine::InputEvent::Kind::TouchDown, at, 7});
    // The press and the release are put in separate frames, so the activator sees a full tap.
    core.test.Step();
    input.Queue({engine::InputEvent::Kind::TouchUp, at, 7});
    core.test.Step();
}

TEST(DebugConsoleActivatorTest, FiveQuickTapsInTheTopRightCornerToggleTheLogWindow) {
    CoreTestRuntime core;
    core.test.AddInjected<DebugConsoleActivator>(core.runtime.CreateObject("Activator"));
    engine::DebugConsole& console = core.test.console();
    const engine::Vec2 corner{520, 940};  // canvas points: the origin is the centre
    for (int i = 0; i < 4; ++i)
        TouchTap(core, corner);
    // Four taps are one short; the fifth toggles the window.
    EXPECT_FALSE(console.IsShown());
    TouchTap(core, corner);
    EXPECT_TRUE(console.IsShown());

    // A pause longer than 1.5 s starts the count again.
    for (int i = 0; i < 4; ++i)
        TouchTap(core, corner);
    // 1.6 s is just over the limit, so the four taps before it are lost. The next four do not
    // close the window though eight were made in all, and one more completes a new run of five.
    core.test.Advance(1.6);
    for (int i = 0; i < 4; ++i)
        TouchTap(core, corner);
    EXPECT_TRUE(console.IsShown());
    TouchTap(core, corner);
    EXPECT_FALSE(console.IsShown());

    // Taps outside the corner do not count.
    for (const engine::Vec2 elsewhere :
         {engine::Vec2{0, 0}, engine::Vec2{520, 0}, engine::Vec2{0, 940}})
        for (int i = 0; i < 5; ++i)
            TouchTap(core, elsewhere);
    // Each of these points misses the corner on at least one axis: the centre on both, {520, 0} in
    // height and {0, 940} in width.
    EXPECT_FALSE(console.IsShown());
}

TEST(SceneCanvasTest, TheFirstClaimsALaterOneGoesAndANewOneClaimsOnceTheFirstIsGone) {
    CoreTestRuntime core;
    engine::GameObject& first = core.runtime.CreateObject("First");
    SceneCanvas& claimed = first.AddComponent<SceneCanvas>();
    // Held through a Ref because the object is destroyed during the test; the Ref then reads as
    // null, where a plain reference would dangle.
    const engine::Ref<engine::GameObject> second(core.runtime.CreateObject("Second"));
    second->AddComponent<SceneCanvas>();
    // Gives the duplicate's destruction a frame to happen.
    core.test.Step();
    EXPECT_EQ(SceneCanvas::Ins(), &claimed);
    EXPECT_EQ(second.Get(), nullptr);
    first.Destroy();
    core.test.Step();
    // The claim is released when its holder is destroyed, which lets the third canvas take it as
    // soon as it is added, without a step.
    EXPECT_EQ(SceneCanvas::Ins(), nullptr);
    SceneCanvas& next = core.runtime.CreateObject("Third").AddComponent<SceneCanvas>();
    EXPECT_EQ(SceneCanvas::Ins(), &next);
}

TEST(SmallBehavioursTest, VersionFrameRateShareAndTheTypedTextMirror) {
    CoreTestRuntime core;
    // Set before the widget is added, so the label is built from this version.
    core.App().version = "2.3.4";
    engine::GameObject& object = core.runtime.CreateObject("Widgets");
    engine::Text& label = object.CreateChild("Label").AddComponent<engine::Text>();
    core.test.AddInjected<UiSyncGameVersion>(object).txt = &label;
    object.AddComponent<SetTargetFramerate>();
    core.test.Step();
    EXPECT_EQ(label.GetText(), "ورژن 2.3.4");
    EXPECT_EQ(core.runtime.TargetFrameRate(), 60);

    GameUrlShare::ViaText("سلام\nhttps://example.com");
    EXPECT_EQ(core.test.intents().SharedTexts(),
              std::vector<std::string>{"سلام\nhttps://example.com"});

    engine::InputField& field = object.CreateChild("Field").AddComponent<engine::InputField>();
    engine::Text& mirror = object.CreateChild("Mirror").AddComponent<engine::Text>();
    InputRtlSync& sync = core.test.AddInjected<InputRtlSync>(object);
    sync.refrence = &field;
    sync.rtlText = &mirror;
    field.SetText("واژه");
    // The mirror lags behind the field: it is still empty after 0.03 s and has the text by 0.06 s.
    sync.OnUpdate();
    core.test.Advance(0.03);
    EXPECT_EQ(mirror.GetText(), "");
    core.test.Advance(0.03);
    EXPECT_EQ(mirror.GetText(), "واژه");
}

TEST(LogoAnimationTest, TheLogoHopsDownAndBackWhileEnabled) {
    CoreTestRuntime core;
    engine::GameObject& logo = core.runtime.CreateObject("Logo");
    logo.GetTransform().SetLocalPosition({0, 300});
    LogoAnimation& animation = core.test.AddInjected<LogoAnimation>(logo);
    float lowest = 300;
    // The lowest point is tracked on every frame, since the logo is back at the top between hops
    // and a single reading could miss the dip.
    for (int frame = 0; frame < 90; ++frame) {  // 1.5 s: longer than the longest pause
        core.test.Step();
        lowest = std::min(lowest, logo.GetTransform().LocalPosition().y);
    }
    // The hop is 8 units deep: 300 down to 292.
    EXPECT_FLOAT_EQ(lowest, 292);
    logo.SetActive(false);
    EXPECT_FALSE(animation.IsPlaying);
    core.test.Advance(0.5);
    // Disabling in the middle of a hop must not leave the logo displaced, so it has to be back at
    // its starting height.
    EXPECT_FLOAT_EQ(logo.GetTransform().LocalPosition().y, 300);
}

TEST(RotateTest, TurnsToTheAngleByTheShortestWayAndLoopsWhenAsked) {
    CoreTestRuntime core;
    engine::GameObject& object = core.runtime.CreateObject("Wheel");
    // Inactive until the angle, duration and loop flag are set, since the turn begins on enabling.
    object.SetActive(false);
    Rotate& rotate = core.test.AddInjected<Rotate>(object);
    rotate.direction = -90;
    rotate.time = 1;
    rotate.isLooped = true;
    object.SetActive(true);
    core.test.Advance(0.5);
    // Half of the 1 s turn covers half of -90 degrees.
    EXPECT_NEAR(object.GetTransform().LocalRotation(), -45, 2);
    // At 1.25 s in total, one full turn is over and the second is a quarter through: a quarter of
    // -90 is -22.5.
    core.test.Advance(0.75);
    // Started again from the beginning.
    EXPECT_NEAR(object.GetTransform().LocalRotation(), -22.5, 3);
}

TEST(VerticalZeroMakerTest, AListShownAgainStartsAtItsTop) {
    CoreTestRuntime core;
    engine::GameObject& view = core.runtime.CreateObject("View");
    view.SetActive(false);
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    engine::GameObject& content = view.CreateChild("Content");
    content.GetTransform().SetLocalPosition({12, 480});
    // Left alone, this speed would carry the list away from the top again, so it has to be cleared
    // along with the position.
    scroll.SetVelocity({3, 250});
    VerticalZeroMaker& maker = core.test.AddInjected<VerticalZeroMaker>(view);
    maker._rect = &content;
    maker.sc = &scroll;
    view.SetActive(true);
    core.test.Advance(0.02);
    // The height goes from 480 to 0 while the horizontal 12 is kept.
    EXPECT_EQ(content.GetTransform().LocalPosition(), (engine::Vec2{12, 0}));
    EXPECT_EQ(scroll.Velocity().y, 0);
}

// The chat's tab layout for each arena.
struct ChatTabs {
    // Declared first because root and tabs are initialised from it, and members are built in order
    // of declaration.
    CoreTestRuntime core;
    engine::GameObject& root = core.runtime.CreateObject("Chat");
    TabSetActive& tabs = root.AddComponent<TabSetActive>();
    std::vector<engine::Button*> buttons;
    std::vector<engine::GameObject*> views;

    ChatTabs() {
        engine::GameObject& content = root.CreateChild("Content");
        // The arenas that leave the layout alone are recognised by this size and position being
        // unchanged.
        content.GetTransform().SetSize({900, 800});
        content.GetTransform().SetLocalPosition({5, 5});
        tabs.content = &content;
        // The order matters: index i in buttons and in views is the same tab, and the expected
        // columns in the tests follow it, so 0 is free chat and 2 is emoji.
        engine::Ref<engine::Button>* buttonFields[] = {&tabs.freeChatButton, &tabs.routineButton,
                                                       &tabs.emojiButton,    &tabs.argumentButton,
                                                       &tabs.lootiButton,    &tabs.literaryButton};
        engine::Ref<engine::GameObject>* viewFields[] = {
            &tabs.freeChatScrollView, &tabs.routineScrollView, &tabs.emojiScrollView,
            &tabs.argumentScrollView, &tabs.lootiScrollView,   &tabs.literaryScrollView};
        for (auto* field : buttonFields) {
            buttons.push_back(&root.CreateChild("Button").AddComponent<engine::Button>());
            *field = buttons.back();
        }
        for (auto* field : viewFields) {
            views.push_back(&root.CreateChild("View"));
            *field = views.back();
        }
    }
    // Reads each object's own flag, so an inactive parent would not change the answer.
    std::vector<bool> ButtonsShown() const {
        std::vector<bool> shown;
        for (const auto* b : buttons)
            shown.push_back(b->GetGameObject().ActiveSelf());
        return shown;
    }
    std::vector<bool> ViewsShown() const {
        std::vector<bool> shown;
        for (const auto* v : views)
            shown.push_back(v->ActiveSelf());
        return shown;
    }
};

// Arenas 1 and 2 hide the free chat button and nothing else. Arena 3 keeps the free chat and emoji
// buttons with the free chat view alone, and shrinks and moves the content. Index 0 changes
// nothing.
TEST(TabSetActiveTest, TheArenaDecidesTheChatTabs) {
    const struct Case {
        int arena;
        std::vector<bool> buttons;  // free chat, routine, emoji, argument, looti, literary
        std::vector<bool> views;
        engine::Vec2 size;
        engine::Vec2 position;
    } cases[] = {
        {1, {false, true, true, true, true, true}, std::vector<bool>(6, true), {900, 800}, {5, 5}},
        {2, {false, true, true, true, true, true}, std::vector<bool>(6, true), {900, 800}, {5, 5}},
        {3,
         {true, false, true, false, false, false},
         {true, false, false, false, false, false},
         {900, 603},
         {0, -100}},
        {0, std::vector<bool>(6, true), std::vector<bool>(6, true), {900, 800}, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arena);
        ChatTabs chat;
        SelectedArenaIndex::Ins().Index = c.arena;
        // The index is set after the component was added but before its first step, which is when
        // the layout follows it.
        chat.core.test.Step();
        EXPECT_EQ(chat.ButtonsShown(), c.buttons);
        EXPECT_EQ(chat.ViewsShown(), c.views);
        EXPECT_EQ(chat.tabs.content->GetTransform().Size(), c.size);
        EXPECT_EQ(chat.tabs.content->GetTransform().LocalPosition(), c.position);
    }
}

TEST(TabSetActiveTest, InTheThirdArenaTheFreeChatButtonShowsOnlyItsViewAndExpandRestores) {
    ChatTabs chat;
    SelectedArenaIndex::Ins().Index = 3;
    chat.core.test.Step();
    // Opened by hand so that the click has another view to close.
    chat.views[2]->SetActive(true);
    chat.buttons[0]->OnClick().Invoke();
    EXPECT_EQ(chat.ViewsShown(), (std::vector<bool>{true, false, false, false, false, false}));
    chat.tabs.ExpandSize();
    // Expanding goes from arena 3's 900 by 603 to 900 by 1060 at the origin, not back to the 900
    // by 800 the rig began with.
    EXPECT_EQ(chat.tabs.content->GetTransform().Size(), (engine::Vec2{900, 1060}));
    EXPECT_EQ(chat.tabs.content->GetTransform().LocalPosition(), (engine::Vec2{0, 0}));
}

}  // namespace
}  // namespace game
