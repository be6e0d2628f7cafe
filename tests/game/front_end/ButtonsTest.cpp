/*
 * Taps the front end's buttons in a running test runtime and checks what each tap leaves behind: a
 * clip in the audio history, an active scene, an open popup, an opened link, a destroyed object or
 * a swapped sprite. A test installs the runtime first, because MakeButton needs its container,
 * then sets the button's public fields before the tap reads them. Tests that loop over variants
 * build a new runtime in each pass, so one pass's clips and objects can't affect the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Camera2D.h"
#include "engine/input/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameMode.h"
#include "game/core/UserMessages.h"
#include "game/front_end/BuildLinks.h"
#include "game/front_end/GeneralButtons.h"
#include "game/front_end/PopupButtons.h"
#include "game/front_end/SceneButtons.h"
#include "tests/game/front_end/ButtonRig.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game {
namespace {

using testing::FrontEndTestRuntime;
using testing::MakeButton;
using testing::PlayedClips;

// Overrides only the action and leaves sound, muting and click detection to BtnBase. A count,
// unlike a flag, also shows a click that acts twice.
struct CountingButton final : BtnBase {
    int clicks = 0;
    void ClickAction() override { ++clicks; }
};

TEST(BtnBaseTest, AClickPlaysTheButtonSoundUnlessMutedThenActs) {
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "with sound");
        FrontEndTestRuntime f;
        f.Install();
        CountingButton& button = MakeButton<CountingButton>(f);
        button.MuteSfx = muted;
        // The button is 300 by 150 around the origin, MakeButton's default position, so this tap
        // lands on its centre.
        f.test.Tap({0, 0});
        f.test.StepFrames(2);
        EXPECT_EQ(button.clicks, 1);
        EXPECT_EQ(PlayedClips(f),
                  muted ? std::vector<std::string>{} : std::vector<std::string>{"BtnDefault"});
        // A press that ends elsewhere is no click.
        f.test.PointerDown({0, 0});
        // Outside the button, which reaches only 150 sideways and 75 up, so the count must stay at
        // 1.
        f.test.PointerUp({500, 900});
        EXPECT_EQ(button.clicks, 1);
    }
}

struct CountingWorldButton final : WorldBtnBase {
    int acts = 0;
    void Act() override { ++acts; }
};

TEST(WorldBtnBaseTest, APressActsWithTheSoundUnlessThePointerIsOverTheInterface) {
    FrontEndTestRuntime f;
    f.Install();
    f.runtime.CreateObject("Camera").AddComponent<engine::Camera2D>();
    // A world button is hit through a collider, not through the canvas and image that MakeButton
    // supplies, so its object is built by hand.
    CountingWorldButton* button = nullptr;
    f.Container().Instantiate(
        [&](engine::GameObject& parent) -> engine::GameObject& {
            engine::GameObject& object = parent.CreateChild("WorldButton");
            object.AddComponent<engine::Collider2D>().SetBox({2, 2});
            button = &object.AddComponent<CountingWorldButton>();
            return object;
        },
        f.runtime.CreateObject("World"));
    f.test.Tap({0, 0});
    EXPECT_EQ(button->acts, 1);
    EXPECT_EQ(PlayedClips(f), std::vector<std::string>{"BtnDefault"});

    // An interface element over the object takes the press: no sound, no action.
    MakeButton<CountingButton>(f).MuteSfx = true;
    // The covering button is muted so that it adds no clip of its own. A history that still holds
    // one clip then shows that the world button stayed silent.
    f.test.Tap({0, 0});
    EXPECT_EQ(button->acts, 1);
    EXPECT_EQ(PlayedClips(f).size(), 1u);
}

TEST(BtnGotoSceneTest, SetsTheWordGamesModeThenLoadsTheScene) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        FrontEndTestRuntime f;
        f.Install();
        // Starts from the opposite mode, so a button that left the mode alone would fail: in the
        // online pass it is Offline before the tap and must be Online after it.
        GameMode::Ins().Mode = online ? EGameModes::Offline : EGameModes::Online;
        BtnGotoScene& button = MakeButton<BtnGotoScene>(f);
        button.WhatToLoad = ESceneNames::Map;
        button.isOnlineMode = online;
        // With no fade to wait for, a single Step after the tap is enough for Map to become the
        // active scene.
        button.UseScreenFader = false;
        f.test.Tap({0, 0});
        f.test.Step();
        EXPECT_EQ(GameMode::Ins().Mode, online ? EGameModes::Online : EGameModes::Offline);
        EXPECT_EQ(f.ActiveScene(), "Map");
    }
}

TEST(BtnOpenFormTest, TheReferralFormShowsANoticeTheOthersAskInTheInputPopup) {
    FrontEndTestRuntime f;
    f.Install();
    auto& input = f.Resolve<PopupInput>();
    auto& message = f.Resolve<PopupMessage>();
    BtnOpenForm& button = MakeButton<BtnOpenForm>(f);
    button.messageType = BtnOpenForm::MsgType::ENTER_YOUR_REPRESENTER_CODE;
    f.test.Tap({0, 0});
    f.test.StepFrames(3);
    EXPECT_FALSE(input.IsOpened);
    EXPECT_TRUE(message.IsOpened);
    EXPECT_EQ(message.messageText->GetText(), "این بخش در حال به روز رسانی است.");

    button.messageType = BtnOpenForm::MsgType::ENTER_YOUR_NICKNAME;
    // The button has to hand this key to the input popup unchanged, since that popup fires it on
    // submission.
    button.eventAfterSubmission = "To_send_profile_nickname_change";
    // The message popup from the first half is still open. Calling the action directly keeps this
    // half independent of what now lies under the pointer.
    button.ClickAction();
    EXPECT_TRUE(input.IsOpened);
    EXPECT_EQ(input.confirmMessage->GetText(), UserMessages::ENTER_YOUR_NICKNAME);
    EXPECT_EQ(input.eventToFireAfterSubmission1, "To_send_profile_nickname_change");
}

TEST(BtnDestroyGameobjectTest, DestroysAtOnceAfterAConfirmationOrNotAtAll) {
    enum class Way { Immediate, Confirmed, Declined, Neither };
    for (const Way way : {Way::Immediate, Way::Confirmed, Way::Declined, Way::Neither}) {
        SCOPED_TRACE(static_cast<int>(way));
        FrontEndTestRuntime f;
        f.Install();
        auto& confirm = f.Resolve<PopupConfirm>();
        engine::GameObject& target = f.runtime.CreateObject("Target");
        BtnDestroyGameobject& button = MakeButton<BtnDestroyGameobject>(f);
        button.whatToDestroy = &target;
        button.immediateDestruction = way == Way::Immediate;
        // The two flags give three set-ups: Immediate sets only the first, Confirmed and Declined
        // set only this one, and Neither sets none, in which case the tap must do nothing.
        button.showConfirmPopup = way == Way::Confirmed || way == Way::Declined;
        // Watches the target without keeping it alive: Get returns null once the object is
        // destroyed, while the plain reference would dangle.
        const engine::Ref<engine::GameObject> watched(target);
        f.test.Tap({0, 0});
        f.test.Step();
        EXPECT_EQ(confirm.IsOpened, button.showConfirmPopup);
        if (button.showConfirmPopup) {
            EXPECT_EQ(confirm.Message(), UserMessages::ARE_U_SURE_TO_DELETE);
            // Stands in for tapping yes or no. Only the Confirmed pass answers true.
            confirm.Answer(way == Way::Confirmed);
            f.test.Step();
        }
        EXPECT_EQ(watched.Get() == nullptr, way == Way::Immediate || way == Way::Confirmed);
    }
}

TEST(LinkButtonsTest, EachOpensItsLink) {
    FrontEndTestRuntime f;
    f.Install();
    // The buttons sit 800 apart and are 150 high, covering 325 to 475 and -475 to -325, so neither
    // tap can reach the other button.
    BtnOpenLink& link = MakeButton<BtnOpenLink>(f, {0, 400});
    link.linkUrl = "https://example.com/page";
    MakeButton<BtnGameDownloadLink>(f, {0, -400});
    f.test.Tap({0, 400});
    f.test.Tap({0, -400});
    // This build is for the second store.
    EXPECT_EQ(f.test.intents().OpenedUrls(),
              (std::vector<std::string>{"https://example.com/page",
                                        std::string(CompanionGameLinks::Myket)}));
}

TEST(BtnSoundBaseTest, EachClickFlipsThePicture) {
    FrontEndTestRuntime f;
    f.Install();
    BtnSoundBase& button = MakeButton<BtnSoundBase>(f);
    button.on = engine::Sprite::Load(f.test.paths().PackageFolder() / "sprites/icons/Tick.svg");
    button.off = engine::Sprite::Load(f.test.paths().PackageFolder() / "sprites/icons/Cross.svg");
    // The picture is swapped on the image that MakeButton put on the same object.
    auto& image = *button.GetGameObject().GetComponent<engine::Image>();
    f.test.Tap({0, 0});
    EXPECT_FALSE(button.isOn);
    EXPECT_EQ(image.GetSprite(), button.off);
    // The first tap turned the button off, so it had started on. The second covers the way back
    // and must restore the first sprite.
    f.test.Tap({0, 0});
    EXPECT_TRUE(button.isOn);
    EXPECT_EQ(image.GetSprite(), button.on);
}

}  // namespace
}  // namespace game
