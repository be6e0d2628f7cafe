/*
 * Drives the shared popups and the waiting overlay with simulated time, taps and typing, and
 * checks what the player would see. A popup counts as opened from the moment Open is called but
 * shows only about 30 ms later, and an animated close keeps it opened until the animation ends, so
 * the two states are checked separately. Tests let the opening finish before they tap inside a
 * popup. Texts and actions given to a popup take effect at the call, without a frame in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/ImgAssetName.h"
#include "game/core/InternetConnectivity.h"
#include "game/core/Mechanism.h"
#include "game/core/UserMessages.h"
#include "game/front_end/PopupKit.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game {
namespace {

using testing::FrontEndTestRuntime;

float OverlayAlpha(const BasePopup& popup) {
    return popup.blackOverlay->GetColor().a;
}
float HullScale(const BasePopup& popup) {
    return popup.hull->GetTransform().LocalScale().x;
}
// Asks for the state in the whole hierarchy, so an inactive parent counts as hidden too.
bool Shown(const BasePopup& popup) {
    return popup.GetGameObject().ActiveInHierarchy();
}

// A popup with a lighter overlay, built like the shared ones.
struct LightPopup final : BasePopup {
    float blackOverlayOpacity() const override { return 0.5f; }
};

TEST(BasePopupTest, OpenFadesTheOverlayInAndBouncesTheWindowOpen) {
    FrontEndTestRuntime f;
    f.Install();
    auto& popup = f.Resolve<PopupMessage>();
    ASSERT_FALSE(Shown(popup));

    popup.Open();
    EXPECT_TRUE(popup.IsOpened);
    EXPECT_FALSE(Shown(popup));
    EXPECT_FLOAT_EQ(HullScale(popup), 0.7f);
    EXPECT_FLOAT_EQ(OverlayAlpha(popup), 0);

    f.test.Step();  // 17 ms: the popup shows 30 ms after the call
    EXPECT_FALSE(Shown(popup));
    // The second frame brings the time to about 34 ms, past the 30 ms delay.
    f.test.Step();
    EXPECT_TRUE(Shown(popup));
    f.test.Advance(0.1);
    EXPECT_GT(OverlayAlpha(popup), 0.1f);
    EXPECT_LT(OverlayAlpha(popup), 0.85f);
    f.test.Advance(0.12);
    EXPECT_FLOAT_EQ(OverlayAlpha(popup), 0.85f);
    // After roughly a quarter of a second the overlay has reached its full 0.85 while the window
    // is still bouncing, so the two animations end at different times.
    EXPECT_NE(HullScale(popup), 1);
    f.test.Advance(0.2);
    EXPECT_FLOAT_EQ(HullScale(popup), 1);
    EXPECT_TRUE(popup.IsOpened);
}

TEST(BasePopupTest, CloseHidesAfterTheAnimationOrAtOnce) {
    FrontEndTestRuntime f;
    f.Install();
    auto& popup = f.Resolve<PopupMessage>();
    popup.Open();
    f.test.Advance(0.5);

    engine::Task<> closing = popup.Close(true);
    // Still true after the call, because the state changes only once the closing animation is
    // over.
    EXPECT_TRUE(popup.IsOpened);
    f.test.Advance(0.25);
    EXPECT_FLOAT_EQ(OverlayAlpha(popup), 0);
    // The overlay has faded out by now, but the window is still closing, so neither the popup nor
    // the task is finished.
    EXPECT_TRUE(Shown(popup));
    EXPECT_TRUE(popup.IsOpened);
    EXPECT_FALSE(closing.IsDone());
    f.test.Advance(0.17);
    EXPECT_FALSE(Shown(popup));
    EXPECT_FALSE(popup.IsOpened);
    EXPECT_TRUE(closing.IsDone());
    EXPECT_FLOAT_EQ(HullScale(popup), 0);

    // Opens again from a window scale of 0, which shows that a finished close leaves the popup
    // usable.
    popup.Open();
    f.test.Advance(0.5);
    engine::Task<> now = popup.Close(false);
    // Without the animation the close completes inside the call, so no time is advanced before
    // these checks.
    EXPECT_TRUE(now.IsDone());
    EXPECT_FALSE(Shown(popup));
    EXPECT_FALSE(popup.IsOpened);
    EXPECT_FLOAT_EQ(OverlayAlpha(popup), 0);
}

TEST(BasePopupTest, ASubclassSetsTheOverlaysOpacity) {
    FrontEndTestRuntime f;
    LightPopup* light = nullptr;
    // Runs inside Install, after the shared objects are built and before the runtime boots, so the
    // extra popup is there from the first frame.
    f.Install([&light](engine::Container& c) {
        light = &PopupKit::MakePopup<LightPopup>(PopupCanvas(c.Root()), "Light");
        PopupKit::BuildFrame(*light, {600, 600}, true);
    });
    light->Open();
    f.test.Advance(0.5);
    EXPECT_FLOAT_EQ(OverlayAlpha(*light), 0.5f);
    // Its close button closes it, a frame after the popup started.
    f.test.Tap(FrontEndTestRuntime::PointOf(light->closeButton->GetGameObject()));
    f.test.Advance(0.5);
    EXPECT_FALSE(light->IsOpened);
}

TEST(PopupConfirmTest, DefaultsAndEachActionRunsOnceAtOnce) {
    FrontEndTestRuntime f;
    f.Install();
    auto& confirm = f.Resolve<PopupConfirm>();
    std::vector<std::string> ran;
    // Passes no decline action and no button texts, so the default labels must appear.
    confirm.Open("پاک شود؟", [&ran] { ran.push_back("yes"); });
    EXPECT_EQ(confirm.confirmButtonText->GetText(), "بله");
    EXPECT_EQ(confirm.declineButtonText->GetText(), "خیر");
    EXPECT_EQ(confirm.confirmMessage->GetText(), "پاک شود؟");
    f.test.Advance(0.5);

    f.test.Tap(FrontEndTestRuntime::PointOf(confirm.confirmButton->GetGameObject()));
    EXPECT_EQ(ran, std::vector<std::string>{"yes"});
    EXPECT_TRUE(confirm.IsOpened);  // still animating closed
    // A second answer during the closing animation must find the action already used up, or a
    // double tap would run it twice.
    confirm.Answer(true);
    EXPECT_EQ(ran.size(), 1u);
    f.test.Advance(0.5);
    EXPECT_FALSE(confirm.IsOpened);

    // Declining without an action only closes; the texts given are shown.
    confirm.Open(
        "؟", [&ran] { ran.push_back("second yes"); }, {}, "نه", "آره");
    // The texts are passed with the decline label first and the confirm label second.
    EXPECT_EQ(confirm.confirmButtonText->GetText(), "آره");
    EXPECT_EQ(confirm.declineButtonText->GetText(), "نه");
    f.test.Advance(0.5);
    f.test.Tap(FrontEndTestRuntime::PointOf(confirm.decilneButton->GetGameObject()));
    f.test.Advance(0.5);
    EXPECT_FALSE(confirm.IsOpened);
    // Declining with an empty action runs nothing, and the unused confirm action is dropped too,
    // so only the first round's entry remains.
    EXPECT_EQ(ran.size(), 1u);

    // The window's close button answers nothing.
    confirm.Open(
        "؟", [&ran] { ran.push_back("third yes"); }, [&ran] { ran.push_back("no"); });
    f.test.Advance(0.5);
    f.test.Tap(FrontEndTestRuntime::PointOf(confirm.closeButton->GetGameObject()));
    f.test.Advance(0.5);
    EXPECT_FALSE(confirm.IsOpened);
    // Both actions were given this time and neither ran, so closing isn't treated as declining.
    EXPECT_EQ(ran.size(), 1u);
}

TEST(PopupConfirmTest, AnActionMayAskAgain) {
    FrontEndTestRuntime f;
    f.Install();
    auto& confirm = f.Resolve<PopupConfirm>();
    int second = 0;
    // The action reopens the popup while Answer is still running it. If Answer cleared its actions
    // or closed the popup after the call, the second question would be lost.
    confirm.Open("first", [&] { confirm.Open("second", [&second] { ++second; }); });
    confirm.Answer(true);
    EXPECT_EQ(confirm.Message(), "second");
    confirm.Answer(true);
    EXPECT_EQ(second, 1);
}

TEST(PopupInputTest, ShowClearsTheFieldAndSubmitFiresTheKey) {
    FrontEndTestRuntime f;
    f.Install();
    auto& input = f.Resolve<PopupInput>();
    int submitted = 0;
    // Counts how often the key fires. Show has to be given the same key for the count to move.
    Mechanism::Ins().Listen("Test_Submit",
                            EventHandler::Bound(f, "submit", [&submitted] { ++submitted; }), 0,
                            true, false);

    // Leftover text from an earlier use, which Show must remove.
    input.textInput->SetText("old");
    input.Show("نام تازه را بنویسید", "Test_Submit", true);
    EXPECT_EQ(input.GetValue(), "");
    // The last argument of Show was true, which takes the close button away. Passing false further
    // down has to bring it back on the same popup.
    EXPECT_FALSE(input.closeBtn->ActiveSelf());
    EXPECT_EQ(input.confirmMessage->GetText(), "نام تازه را بنویسید");
    f.test.Advance(0.5);

    // The tap gives the field the focus, without which the typed text would not reach it.
    f.test.Tap(FrontEndTestRuntime::PointOf(input.textInput->GetGameObject()));
    f.test.TypeText("سنجاب");
    EXPECT_EQ(input.GetValue(), "سنجاب");
    const engine::Vec2 submit = FrontEndTestRuntime::PointOf(input.submitButton->GetGameObject());
    f.test.Tap(submit);
    f.test.Tap(submit);
    // Two taps give two events, since submitting neither closes the popup nor blocks the button.
    EXPECT_EQ(submitted, 2);
    EXPECT_TRUE(input.IsOpened);  // the listener closes it, not the popup

    input.Show("again", "Test_Submit", false);
    EXPECT_TRUE(input.closeBtn->ActiveSelf());
}

TEST(PopupMessageTest, ShowsTheTextWithItsIconOrNothing) {
    FrontEndTestRuntime f;
    f.Install();
    auto& message = f.Resolve<PopupMessage>();
    message.Show("کار تمام شد", "Tick").Forget();
    EXPECT_TRUE(message.IsOpened);
    EXPECT_EQ(message.messageText->GetText(), "کار تمام شد");
    // Looks for the file name only, as the folder in front of it depends on where the package
    // lies.
    EXPECT_NE(message.featuredImage->GetSprite().Path().find("Tick.svg"), std::string::npos);
    // Closed at once, so that the next check can tell whether the popup opened again.
    message.Close(false).Forget();

    message.ShowMessage("بی‌نشان", "NoSuchIcon");
    EXPECT_FALSE(message.IsOpened);
    // An unknown icon rejects the whole message: the earlier text stays, nothing opens, and the
    // log names the icon.
    EXPECT_EQ(message.messageText->GetText(), "کار تمام شد");
    EXPECT_TRUE(f.test.log().Contains("NoSuchIcon"));
}

TEST(PopupMessageTest, TellsThePlayerWhenThereIsNoNetwork) {
    FrontEndTestRuntime f;
    // The front end's bindings don't include the connectivity check, so it is added here. It asks
    // for the message interface, which is bound together with PopupMessage, so its notice appears
    // in the popup resolved below.
    f.Install([](engine::Container& c) {
        c.Bind<InternetConnectivity>().FromNew([](engine::Resolver& r) {
            return std::make_unique<InternetConnectivity>(r.Resolve<engine::Reachability>(),
                                                          r.Resolve<IMessagePopup>());
        });
    });
    f.test.reachability().Set(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(f.Resolve<InternetConnectivity>().IsConnected(false));
    auto& message = f.Resolve<PopupMessage>();
    EXPECT_TRUE(message.IsOpened);
    EXPECT_EQ(message.messageText->GetText(), UserMessages::DISCONNECTED_FROM_INTERNET);
    EXPECT_NE(message.featuredImage->GetSprite().Path().find("Disconnect.svg"), std::string::npos);
}

TEST(PleaseWaitOverlayTest, HidesItselfAfterAWhileAndOnEveryUnload) {
    FrontEndTestRuntime f;
    f.Install();
    auto& wait = f.Resolve<PleaseWaitOverlay>();
    EXPECT_EQ(PleaseWaitOverlay::Ins(), &wait);
    // The empty text selects the default one, and the last argument asks the overlay to hide by
    // itself.
    wait.SetActive(true, "", true).Forget();
    EXPECT_TRUE(wait.overlay->ActiveSelf());
    EXPECT_EQ(wait.msg->GetText(), "لطفا منتظر بمانيد ...");
    f.test.Advance(9.9);
    EXPECT_TRUE(wait.overlay->ActiveSelf());
    // The total is now 10.1 s, so the overlay hid between 9.9 s and that point.
    f.test.Advance(0.2);
    EXPECT_FALSE(wait.overlay->ActiveSelf());

    // Without hiding by itself this time, so it can only be the scene load that takes the overlay
    // away.
    wait.SetActive(true, "در حال بارگذاری", false).Forget();
    EXPECT_EQ(wait.msg->GetText(), "در حال بارگذاری");
    f.runtime.LoadScene("Map");
    f.test.Step();
    EXPECT_FALSE(wait.overlay->ActiveSelf());
}

}  // namespace
}  // namespace game
