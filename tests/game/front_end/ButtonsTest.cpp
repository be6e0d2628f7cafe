#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Camera2D.h"
#include "engine/input/Collider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UserMessages.h"
#include "game/economy/RateUsHistory.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/BtnSocialMedia.h"
#include "game/front_end/BuildLinks.h"
#include "game/front_end/GeneralButtons.h"
#include "game/front_end/PopupButtons.h"
#include "game/front_end/RateButtons.h"
#include "game/front_end/SceneButtons.h"
#include "game/persistence/DatabaseBindings.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/SocialMediaRepository.h"
#include "game/word_game/GameMode.h"
#include "tests/game/economy/GoldPrizeBindings.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game {
namespace {

using testing::FrontEndTestRuntime;

// A screen with one interface button of type B at its centre, injected by the
// application-wide container.
template <class B>
B& MakeButton(FrontEndTestRuntime& f, engine::Vec2 at = {}) {
    engine::GameObject& canvas = f.runtime.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    B* button = nullptr;
    f.Container().Instantiate(
        [&](engine::GameObject& parent) -> engine::GameObject& {
            engine::GameObject& object = parent.CreateChild("Button");
            object.GetTransform().SetLocalPosition(at);
            object.GetTransform().SetSize({300, 150});
            object.AddComponent<engine::Image>();
            button = &object.AddComponent<B>();
            return object;
        },
        canvas);
    return *button;
}

// The one-shot sounds played, so without the music.
std::vector<std::string> PlayedClips(FrontEndTestRuntime& f) {
    std::vector<std::string> clips;
    for (const engine::PlayRecord& record : f.test.audio().History()) {
        if (!record.loop)
            clips.push_back(record.clip);
    }
    return clips;
}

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
        f.test.Tap({0, 0});
        f.test.StepFrames(2);
        EXPECT_EQ(button.clicks, 1);
        EXPECT_EQ(PlayedClips(f),
                  muted ? std::vector<std::string>{} : std::vector<std::string>{"BtnDefault"});
        // A press that ends elsewhere is no click.
        f.test.PointerDown({0, 0});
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
    f.test.Tap({0, 0});
    EXPECT_EQ(button->acts, 1);
    EXPECT_EQ(PlayedClips(f).size(), 1u);
}

TEST(BtnGotoSceneTest, SetsTheWordGamesModeThenLoadsTheScene) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        FrontEndTestRuntime f;
        f.Install();
        GameMode::Ins().Mode = online ? EGameModes::Offline : EGameModes::Online;
        BtnGotoScene& button = MakeButton<BtnGotoScene>(f);
        button.WhatToLoad = ESceneNames::Map;
        button.isOnlineMode = online;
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
    button.eventAfterSubmission = "To_send_profile_nickname_change";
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
        button.showConfirmPopup = way == Way::Confirmed || way == Way::Declined;
        const engine::Ref<engine::GameObject> watched(target);
        f.test.Tap({0, 0});
        f.test.Step();
        EXPECT_EQ(confirm.IsOpened, button.showConfirmPopup);
        if (button.showConfirmPopup) {
            EXPECT_EQ(confirm.Message(), UserMessages::ARE_U_SURE_TO_DELETE);
            confirm.Answer(way == Way::Confirmed);
            f.test.Step();
        }
        EXPECT_EQ(watched.Get() == nullptr, way == Way::Immediate || way == Way::Confirmed);
    }
}

TEST(LinkButtonsTest, EachOpensItsLink) {
    FrontEndTestRuntime f;
    f.Install();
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
    auto& image = *button.GetGameObject().GetComponent<engine::Image>();
    f.test.Tap({0, 0});
    EXPECT_FALSE(button.isOn);
    EXPECT_EQ(image.GetSprite(), button.off);
    f.test.Tap({0, 0});
    EXPECT_TRUE(button.isOn);
    EXPECT_EQ(image.GetSprite(), button.on);
}

// ---- The social-network reward, through the real prize queue and wallet ----

void BindReward(engine::Container& c) {
    testing::BindGoldPrizes(c);
    c.Bind<SocialMediaRepository>().FromNew([](engine::Resolver& r) {
        return std::make_unique<SocialMediaRepository>(r.Resolve<QuorelContext>(),
                                                       r.Resolve<engine::PlayerPrefs>(),
                                                       r.Resolve<engine::TaskScheduler>());
    });
}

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
        button.ClickAction();
        f.runtime.SetApplicationFocus(false);
        f.test.Step();
        f.runtime.SetApplicationFocus(true);
        f.test.StepFrames(3);
    }
    // Takes the prize shown, if any.
    void ClosePrize() {
        auto& popup = f.Resolve<PopupGoldPrize>();
        if (!popup.IsOpened)
            return;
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
    int paid = 0;
    for (const Network& network : networks) {
        SCOPED_TRACE(network.key);
        BtnSocialMedia& button = MakeButton<BtnSocialMedia>(f);
        button.type = network.type;
        f.test.intents().Clear();
        rig.VisitAndReturn(button);
        EXPECT_EQ(f.test.intents().OpenedUrls(),
                  std::vector<std::string>{std::string(network.link)});
        EXPECT_EQ(f.test.prefs().GetString(network.key), "true");
        rig.ClosePrize();
        paid += BtnSocialMedia::kPrize;
        EXPECT_EQ(rig.zub->Quantity(), start + paid);

        rig.VisitAndReturn(button);
        EXPECT_FALSE(f.Resolve<PopupGoldPrize>().IsOpened);
        auto& message = f.Resolve<PopupMessage>();
        EXPECT_TRUE(message.IsOpened);
        EXPECT_EQ(message.messageText->GetText(), UserMessages::YOU_ONLY_ALLOWED_TO_USE_THIS_ONCE);
        rig.ClosePrize();
        EXPECT_EQ(rig.zub->Quantity(), start + paid);
        button.GetGameObject().Destroy();
        f.test.Step();
    }
}

TEST(BtnSocialMediaTest, FocusChangesWithoutAVisitDoNothing) {
    RewardRig rig;
    MakeButton<BtnSocialMedia>(rig.f);
    rig.f.runtime.SetApplicationFocus(false);
    rig.f.test.Step();
    rig.f.runtime.SetApplicationFocus(true);
    rig.f.test.StepFrames(3);
    EXPECT_FALSE(rig.f.Resolve<PopupGoldPrize>().IsOpened);
    EXPECT_FALSE(rig.f.test.prefs().HasKey("is-used-telegram"));
}

// ---- Rating ----

TEST(BtnRateAppTest, APressMarksTheGameRatedAndOpensItsStorePage) {
    FrontEndTestRuntime f;
    f.Install([](engine::Container& c) {
        BindDatabaseServices(c);
        c.Bind<RateUsHistory>().FromNewComponentOnRoot().Eager();
    });
    MakeButton<BtnRateApp>(f);
    f.test.PointerDown({0, 0});
    EXPECT_TRUE(f.Resolve<RateUsHistory>().IsRated());
    EXPECT_EQ(f.test.prefs().GetString(RateUsHistory::isRatedAppPrefKey), "true");
    ASSERT_EQ(f.test.intents().OpenedUrls().size(), 1u);
    EXPECT_TRUE(PlayedClips(f).empty());
}

}  // namespace
}  // namespace game
