/*
 * Builds the main menu's objects and wires its buttons to the popups they open. Build makes three
 * layers: a world-space canvas whose buttons are hit through colliders, a canvas for the bar, and
 * a popup canvas sorted at its own order. The popup canvas must exist before the buttons, because
 * a popup is built under it at the moment its button is given it. RegisterTemplates reuses the
 * layout constants for the tutorial, so buttons and tutorial steps move together.
 */
#include "game/meta/MainMenuScene.h"

#include <string>

#include "engine/di/SceneContext.h"
#include "engine/input/Camera2D.h"
#include "engine/input/Collider2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ESceneNames.h"
#include "game/core/Palette.h"
#include "game/economy/AvatarWidgets.h"
#include "game/economy/BtnSocialMedia.h"
#include "game/economy/FreeCoinOffer.h"
#include "game/economy/PopupChooseGender.h"
#include "game/economy/PopupKeyExchange.h"
#include "game/economy/PopupShop.h"
#include "game/economy/ProgressWidgets.h"
#include "game/economy/RateButtons.h"
#include "game/economy/ShopButtons.h"
#include "game/economy/WalletWidgets.h"
#include "game/front_end/DebugConsoleActivator.h"
#include "game/front_end/ETutTypes.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/PopupButtons.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/PopupSupport.h"
#include "game/front_end/SceneButtons.h"
#include "game/front_end/SceneCanvas.h"
#include "game/front_end/SmallBehaviours.h"
#include "game/front_end/TutorialObjects.h"
#include "game/meta/BtnOpenPopupLeaderBoard.h"
#include "game/meta/MenuChoiceButtons.h"
#include "game/meta/MenuSceneInstaller.h"
#include "game/meta/MenuShakes.h"
#include "game/meta/PluvoBoxWidgets.h"
#include "game/meta/PopupArena.h"
#include "game/meta/PopupLeaderBoard.h"
#include "game/meta/PopupLuckyExtraChance.h"
#include "game/meta/PopupLuckySpin.h"
#include "game/meta/PopupMission.h"
#include "game/meta/PopupVpn.h"
#include "game/meta/QuestButtons.h"

namespace game {
namespace {

using engine::Vec2;
using S = MainMenuScene;

constexpr float kBarY = 850;
constexpr Vec2 kAvatarCentre{440, kBarY - 10};
constexpr Vec2 kAvatarSize{150, 150};
constexpr Vec2 kGradeCentre{250, kBarY + 25};
// The track is 220 wide, so it runs from 140 to 360 and ends 5 short of the avatar's left edge at
// 365; a wider one would run into the picture.
constexpr Vec2 kXpCentre{250, kBarY - 45};
constexpr Vec2 kXpSize{220, 34};
constexpr Vec2 kCoinCentre{-470, kBarY + 20};
constexpr Vec2 kGemCentre{-470, kBarY - 90};
// Added to an icon's x to place its amount: the coins' text centres on -470 + 120 = -350, to the
// right of the icon.
constexpr float kCurrencyTextOffset = 120;
constexpr Vec2 kCurrencyIconSize{90, 90};
constexpr Vec2 kCurrencyTextSize{160, 90};
constexpr Vec2 kSettingsCentre{-440, 640};
constexpr Vec2 kTutorialCentre{440, 640};
constexpr Vec2 kSmallButtonSize{110, 110};
constexpr Vec2 kTitleCentre{0, 520};
constexpr Vec2 kVersionCentre{0, -900};
constexpr float kLabelSize = 54;
constexpr float kCaptionSize = 40;

engine::GameObject& BuildWorld(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera2D>().SetOrthographicSize(S::kCameraHalfHeight);

    engine::GameObject& world = scene.CreateObject("WorldCanvas");
    auto& canvas = world.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    // Taps here belong to the colliders, not to the interface.
    canvas.SetInteractable(false);
    // Canvas units become world units here: 1920 units over a camera view 2 * 5 high gives 192 to
    // one, so a 1920-high layout just fills the view. Without this scale a 640-unit button would
    // be 640 world units wide.
    world.GetTransform().SetLocalScale(1 / S::kCanvasPerWorld);
    PopupKit::AddImage(world, "Background", "BgMenu", {}, PopupKit::kScreen, {"Background"});

    engine::Text& title = PopupKit::AddOutlinedText(world, "Title", "واژه‌بازی",
                                                    kTitleCentre, {800, 220}, 130);
    title.SetOutline(8, Palette::kInk);
    title.GetGameObject().AddComponent<SignShake>();
    return world;
}

// Gives each button its own popup: the popup is built under the popup canvas and the result goes
// straight into the button's field, so no lookup by name is needed.
void BuildModeButtons(engine::GameObject& world, engine::GameObject& popups) {
    engine::GameObject& offline = S::AddWorldButton(
        world, "OfflinePlay", "SquareGreen", "بازی آفلاین", S::kOfflinePlay, S::kModeButtonSize);
    offline.AddComponent<BtnOpenPopupChooseSudokuOrWord>().popupChooseSudokuOrWord =
        PopupChooseSudokuOrWord::Build(popups);
    engine::GameObject& online = S::AddWorldButton(
        world, "OnlinePlay", "SquareOrange", "بازی آنلاین", S::kOnlinePlay, S::kModeButtonSize);
    // The box popup is an argument of the arena popup's Build, so it is made first and exists when
    // the arena popup takes it.
    online.AddComponent<BtnOpenPopupArena>().popupArena =
        PopupArena::Build(popups, PopupPluvoBox::Build(popups));

    // Right to left: quests, shop, free currency, leaderboards.
    const auto x = [](int place) { return S::kIconSpacing * (1.5f - static_cast<float>(place)); };
    // With a spacing of 230 the places 0 to 3 fall at 345, 115, -115 and -345, which centres the
    // row on x = 0. AddWorldButton returns the button, so the component that acts is chained onto
    // it.
    S::AddWorldButton(world, "Quests", "Quest", "ماموریت‌ها", {x(0), S::kIconRow},
                      S::kIconSize)
        .AddComponent<BtnOpenMissionPopup>()
        .popupMission = PopupMission::Build(popups);
    S::AddWorldButton(world, "Shop", "Shop", "فروشگاه", {x(1), S::kIconRow}, S::kIconSize)
        .AddComponent<BtnOpenPopupShop>()
        .popupShop = PopupShop::Build(popups, true);
    S::AddWorldButton(world, "FreeCoin", "AdVideo", "پیوژ رایگان", {x(2), S::kIconRow},
                      S::kIconSize)
        .AddComponent<BtnOpenFreeCoinPopup>()
        .popupFreeCoin = PopupFreeCoin::Build(popups);
    S::AddWorldButton(world, "Leaderboard", "Leaderboard", "لیدربرد", {x(3), S::kIconRow},
                      S::kIconSize)
        .AddComponent<BtnOpenPopupLeaderBoard>()
        .popupLeaderBoard = PopupLeaderBoard::Build(popups);
}

// Fills the bar and the small buttons below it. A UiSync component is handed the text, image or
// slider it works on, while a Btn component sits on the image itself, which is why the tappable
// images are made raycast targets.
void BuildBar(engine::GameObject& canvas, engine::GameObject& popups) {
    engine::Image& avatar =
        PopupKit::AddImage(canvas, "Avatar", "RoundCream", kAvatarCentre, kAvatarSize);
    avatar.SetRaycastTarget(true);
    avatar.GetGameObject().AddComponent<UiSyncAvatar>().Avatar = &avatar;
    avatar.GetGameObject().AddComponent<BtnGotoScene>().WhatToLoad = ESceneNames::Profile;

    auto& grade = canvas.CreateChild("Grade").AddComponent<UiSyncGrade>();
    grade.GetTransform().SetLocalPosition(kGradeCentre);
    grade.Text = &PopupKit::AddOutlinedText(grade.GetGameObject(), "Text", "", {}, {260, 70}, 44);
    engine::Image& track = PopupKit::AddImage(canvas, "Xp", "SliderBack", kXpCentre, kXpSize);
    engine::Image& fill =
        PopupKit::AddImage(track.GetGameObject(), "Fill", "SliderFill", {}, kXpSize);
    // The track is both the slider's back and its owner; the fill is a child of the same size. It
    // runs right to left like the menu's text, and taking no input keeps the player from dragging
    // the value.
    auto& slider = track.GetGameObject().AddComponent<engine::Slider>();
    slider.SetFill(&fill.GetGameObject());
    slider.SetDirection(engine::Slider::Direction::RightToLeft);
    slider.SetInteractable(false);
    track.SetRaycastTarget(true);
    track.GetGameObject().AddComponent<UiSyncSliderXp>().slider = &slider;

    // The coins open the gold shop; the gems the exchange.
    engine::Image& coin =
        PopupKit::AddImage(canvas, "Coin", "Coin", kCoinCentre, kCurrencyIconSize);
    coin.SetRaycastTarget(true);
    auto& coins = canvas.CreateChild("Coins").AddComponent<UiSyncCoin>();
    coins.GetTransform().SetLocalPosition({kCoinCentre.x + kCurrencyTextOffset, kCoinCentre.y});
    coins._text = &PopupKit::AddOutlinedText(coins.GetGameObject(), "Text", "", {},
                                             kCurrencyTextSize, kLabelSize);
    coin.GetGameObject().AddComponent<BtnOpenGoldShop>();

    engine::Image& gem = PopupKit::AddImage(canvas, "Gem", "Gem", kGemCentre, kCurrencyIconSize);
    gem.SetRaycastTarget(true);
    auto& gems = canvas.CreateChild("Gems").AddComponent<UiSyncKey>();
    gems.GetTransform().SetLocalPosition({kGemCentre.x + kCurrencyTextOffset, kGemCentre.y});
    gems._text = &PopupKit::AddOutlinedText(gems.GetGameObject(), "Text", "", {}, kCurrencyTextSize,
                                            kLabelSize);
    // Unlike BtnOpenGoldShop above, this button is handed its popup, which is built here for it.
    gem.GetGameObject().AddComponent<BtnOpenExchange>().popupKeyExchange =
        PopupKeyExchange::Build(popups);

    engine::Image& settings =
        PopupKit::AddImage(canvas, "Settings", "Settings", kSettingsCentre, kSmallButtonSize);
    settings.SetRaycastTarget(true);
    settings.GetGameObject().AddComponent<BtnOpenSettingPopup>();

    engine::Image& tutorial =
        PopupKit::AddImage(canvas, "Tutorial", "Info", kTutorialCentre, kSmallButtonSize);
    tutorial.SetRaycastTarget(true);
    tutorial.GetGameObject().AddComponent<BtnPlayTutorial>().toRotate = &tutorial.GetGameObject();

    engine::Text& version =
        PopupKit::AddOutlinedText(canvas, "Version", "", kVersionCentre, {500, 60}, 34);
    version.GetGameObject().AddComponent<UiSyncGameVersion>().txt = &version;
    canvas.AddComponent<DebugConsoleActivator>();
}

// The settings of the menu, with the rate and social buttons on its links row.
void BuildSettings(engine::GameObject& popups) {
    PopupSetting& setting = PopupSetting::Build(popups);
    // PopupSetting::Build has to leave a child named Links under its hull: the star and the social
    // icons are hung on it.
    engine::GameObject* links = setting.hull->Find("Links");
    struct Link {
        const char* name;
        const char* sprite;
        ETypeSocialMedia type;
    };
    const Link socials[] = {{"Telegram", "PaperPlane", ETypeSocialMedia::Telegram},
                            {"Instagram", "Camera", ETypeSocialMedia::Instagram},
                            {"Rubika", "Chat", ETypeSocialMedia::rubika}};
    // Four links share the row, centred on 0: the rate button takes 1.5 spacings to the right,
    // then each pass steps one left before placing, giving 0.5, -0.5 and -1.5. A fifth link would
    // need the start moved to 2 spacings.
    float x = 1.5f * PopupSetting::kLinkSpacing;
    engine::Image& rate =
        PopupKit::AddImage(*links, "Rate", "Star", {x, 0}, PopupSetting::kLinkSize);
    rate.SetRaycastTarget(true);
    rate.GetGameObject().AddComponent<BtnRateApp>();
    for (const Link& link : socials) {
        x -= PopupSetting::kLinkSpacing;
        engine::Image& icon =
            PopupKit::AddImage(*links, link.name, link.sprite, {x, 0}, PopupSetting::kLinkSize);
        icon.SetRaycastTarget(true);
        icon.GetGameObject().AddComponent<BtnSocialMedia>().type = link.type;
    }
}

}  // namespace

// Makes an image, a collider of the same size for world taps, and a caption child. The collider
// goes on the returned object, where the caller adds its action. The shape chooses the caption: a
// 640 by 190 button has it at its centre in size 64, while a 180 by 180 icon has it in size 40 at
// -120, which is 30 below its lower edge. A square counts as an icon.
engine::GameObject& MainMenuScene::AddWorldButton(engine::GameObject& world, const char* name,
                                                  const char* sprite, const char* caption,
                                                  Vec2 position, Vec2 size) {
    engine::Image& image = PopupKit::AddImage(world, name, sprite, position, size);
    engine::GameObject& button = image.GetGameObject();
    button.AddComponent<engine::Collider2D>().SetBox(size);
    const bool wide = size.x > size.y;
    // A wide button carries its caption; an icon has it underneath.
    PopupKit::AddOutlinedText(button, "Caption", caption,
                              wide ? Vec2{0, 0} : Vec2{0, -size.y / 2 - 30},
                              {std::max(size.x, 240.0f), 80}, wide ? 64 : kCaptionSize);
    return button;
}

void MainMenuScene::Register(engine::Runtime& runtime) {
    runtime.RegisterScene(std::string(SCENE_NAMES::MAINMENU),
                          [](engine::Scene& scene) { Build(scene); });
}

engine::SceneContext& MainMenuScene::Build(engine::Scene& scene) {
    auto& context = scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
    context.AddInstaller(&MenuSceneInstaller::InstallBindings);

    engine::GameObject& world = BuildWorld(scene);
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<SceneCanvas>();
    // Popups get a canvas of their own with a set sort order, so their place above the scene does
    // not rest on the order in which the canvases are made.
    engine::GameObject& popups = scene.CreateObject("PopupCanvas");
    popups.AddComponent<engine::Canvas>().SetSortOrder(kPopupCanvasOrder);

    BuildModeButtons(world, popups);
    BuildBar(canvas, popups);
    BuildSettings(popups);
    // None of the buttons above is given these five popups, so their results are not kept; they
    // are made here to exist in the scene under the popup canvas.
    PopupSupport::Build(popups);
    PopupLuckySpin::Build(popups);
    PopupLuckyExtraChance::Build(popups);
    PopupChooseGender::Build(popups);
    PopupVpn::Build(popups);
    return context;
}

void MainMenuScene::RegisterTemplates(engine::TemplateRegistry& registry) {
    // Must give the same places as x in BuildModeButtons: four steps point at the icons, and a
    // different formula here would leave them pointing beside the buttons.
    const auto x = [](int place) { return kIconSpacing * (1.5f - static_cast<float>(place)); };
    // Each step takes the centre of the control it talks about from the constant that placed it,
    // so moving a button moves its step as well; the last one uses the avatar's centre from the
    // bar.
    TutorialObjects::RegisterSteps(
        registry, ETutTypes::Tutorial_MainMenu,
        {
            {"اینجا جدول کلمات یا سودوکو را انتخاب کنید و مرحله به مرحله جلو بروید.",
             kOfflinePlay,
             {0, -300}},
            {"هر روز ماموریت‌های تازه‌ای هست؛ انجامشان "
             "بدهید "
             "و "
             "جایزه "
             "بگیرید.",
             {x(0), kIconRow},
             {0, 150}},
            {"در فروشگاه پیوژ و شخصیت‌های تازه پیدا "
             "می‌کنید.",
             {x(1), kIconRow},
             {0, 150}},
            {"با دیدن یک ویدیوی کوتاه پیوژ رایگان بگیرید.", {x(2), kIconRow}, {0, 150}},
            {"در لیدربرد ببینید در میان بازیکن‌ها کجا "
             "ایستاده‌اید.",
             {x(3), kIconRow},
             {0, 150}},
            {"برای دیدن پروفایل و عوض کردن نامتان روی "
             "چهره‌تان "
             "بزنید.",
             kAvatarCentre,
             {0, 400}},
        });
}

}  // namespace game
