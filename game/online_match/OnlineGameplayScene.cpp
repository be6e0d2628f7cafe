/*
 * Builds the object tree of the online match scene in code. Register hands the runtime a callback
 * that runs Build, which creates the scene context with its installer, fills the main canvas with
 * the board, the opponent's panel and the chat bubbles, and then fills a second canvas with the
 * popups. The helpers create the widgets and store references to them in the game components that
 * use them. The popups must exist in this tree because the installer binds several of them from
 * the hierarchy.
 */
#include "game/online_match/OnlineGameplayScene.h"

#include <string>

#include "engine/di/SceneContext.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"
#include "game/core/PersianNumbers.h"
#include "game/core/Prizes.h"
#include "game/front_end/PopupKit.h"
#include "game/online_match/BtnExitOnlineGame.h"
#include "game/online_match/DisconnectionFromInternet.h"
#include "game/online_match/OnlineChatLayout.h"
#include "game/online_match/OnlineEndPopups.h"
#include "game/online_match/OnlineGameplayInstaller.h"
#include "game/online_match/OnlineMatchBackKey.h"
#include "game/online_match/Opponent.h"
#include "game/online_match/PopupDisconnectionOfOtherPlayer.h"
#include "game/online_match/PopupOnlineSuggestion.h"
#include "game/word_game/OfflineLevelLayout.h"
#include "game/word_game/WordGameBoard.h"

namespace game {
namespace {

using engine::Vec2;

// The grid sits lower than offline: the opponent's panel takes the top.
constexpr WordGameBoard::Layout kLayout{{0, 430}, {960, 400}, {0, 140}, false};
constexpr Vec2 kToastCentre{0, 40};
constexpr int kPopupCanvasOrder = 50;  // above the scene, below the shared popups

// ---- The opponent's panel (canvas units, y up), right to left: face, name, bar ----
constexpr Vec2 kPanelCentre{0, 755};
constexpr Vec2 kPanelSize{1000, 150};
// Positions within the panel are offsets from its centre. With its ring the face reaches x = 415 +
// 68 = 483, inside the panel's half width of 500.
constexpr Vec2 kFaceCentre{415, 0};
constexpr Vec2 kFaceSize{124, 124};
// The name spans x from 10 to 340, which clears the ring's left edge at 347.
constexpr Vec2 kNameCentre{175, 22};
constexpr Vec2 kNameSize{330, 70};
constexpr float kNameFontSize = 44;
constexpr Vec2 kCaptionCentre{175, -34};
constexpr Vec2 kCaptionSize{330, 50};
constexpr float kCaptionFontSize = 32;
// The bar spans x from -425 to -5, leaving 15 units before the name's left edge at 10. Widening
// any of the three parts means checking its neighbours.
constexpr Vec2 kBarCentre{-215, 0};
constexpr Vec2 kBarSize{420, 48};

// ---- The popups ----
constexpr Vec2 kEndHullSize{860, 900};
constexpr Vec2 kEndButtonSize{380, 130};
constexpr float kHeadingSize = 60;
constexpr Vec2 kOfferHullSize{860, 700};
constexpr Vec2 kOfferButtonSize{320, 130};
constexpr Vec2 kLeftHullSize{860, 760};

void BuildOpponentPanel(engine::GameObject& canvas) {
    engine::GameObject& panel = PopupKit::AddRect(canvas, "Opponent", kPanelCentre, kPanelSize);
    auto& back = panel.AddComponent<engine::Image>();
    back.SetColor(Palette::WithAlpha(Palette::kCream, 0.85f));
    // A radius of half the height, 75 units, turns the short ends into half circles.
    back.SetCornerRadius(0.5f * kPanelSize.y);
    // The panel only displays, so its images should not catch presses.
    back.SetRaycastTarget(false);

    engine::GameObject& ring =
        PopupKit::AddRect(panel, "Ring", kFaceCentre, kFaceSize + Vec2{12, 12});
    auto& ringImage = ring.AddComponent<engine::Image>();
    ringImage.SetColor(Palette::kAcorn);
    // The ring is 124 + 12 = 136 units square, so a radius of 68 makes it a circle, with a rim 6
    // units wide around the face.
    ringImage.SetCornerRadius(0.5f * (kFaceSize.y + 12));
    ringImage.SetRaycastTarget(false);
    engine::Image& face = PopupKit::AddImage(panel, "Avatar", "", kFaceCentre, kFaceSize);
    face.SetPreserveAspect(true);

    engine::Text& name =
        PopupKit::AddText(panel, "Name", "", kNameCentre, kNameSize, kNameFontSize);
    name.SetWrap(false);
    name.SetAlignment(engine::TextAlignment::Right);
    engine::Text& caption = PopupKit::AddText(panel, "Caption", "رقیب تو", kCaptionCentre,
                                              kCaptionSize, kCaptionFontSize);
    caption.SetWrap(false);
    caption.SetAlignment(engine::TextAlignment::Right);
    caption.SetColor(Palette::kAcorn);

    engine::GameObject& track = PopupKit::AddRect(panel, "Progress", kBarCentre, kBarSize);
    auto& trackImage = track.AddComponent<engine::Image>();
    trackImage.SetSprite(PopupKit::LoadSprite(canvas.GetRuntime(), "SliderBack"));
    engine::Image& fill = PopupKit::AddImage(track, "Fill", "SliderFillGold", {}, kBarSize);
    auto& slider = track.AddComponent<engine::Slider>();
    // The track object carries both the background image and the slider, while the fill is its
    // child, which the slider resizes or reveals as the value changes.
    slider.SetFill(&fill.GetGameObject());
    // Fills from the right, as the panel reads.
    slider.SetDirection(engine::Slider::Direction::RightToLeft);
    // The bar reports the opponent's progress and takes no input. Its starting value is set
    // without notifying, so building the scene does not count as a change.
    slider.SetInteractable(false);
    slider.SetValueWithoutNotify(0);

    // Added once the widgets exist, because the component is given references to the face, the
    // name and the bar.
    auto& opponent = panel.AddComponent<Opponent>();
    opponent.avatar = engine::Ref<engine::Image>(face);
    opponent._name = engine::Ref<engine::Text>(name);
    opponent.opponentProgressSlider = engine::Ref<engine::Slider>(slider);
}

// A full-screen panel shown by activating it: the overlay, the window and its heading.
engine::GameObject& BuildEndPanel(engine::GameObject& root, std::string heading) {
    // Shared by the victory and defeat panels. Callers add their own contents to the returned
    // hull, at offsets from the window's centre, not to the root.
    root.GetTransform().SetSize(PopupKit::kScreen);
    engine::GameObject& overlay = PopupKit::AddRect(root, "Overlay", {}, PopupKit::kScreen);
    engine::Color shade = Palette::kShade;
    shade.a = 0.85f;
    overlay.AddComponent<engine::Image>().SetColor(shade);  // takes every press behind it
    engine::Image& panel = PopupKit::AddImage(root, "Hull", "PopupPanel", {}, kEndHullSize);
    panel.SetRaycastTarget(true);
    engine::GameObject& hull = panel.GetGameObject();
    // Centred on the window's top edge at y = 900 / 2 = 450, so half of the header's 170 units
    // stands above the window. The heading sits 6 units higher, at 456.
    PopupKit::AddImage(hull, "Header", "PopupHeader", {0, kEndHullSize.y / 2}, {640, 170});
    engine::Text& title = PopupKit::AddText(hull, "Heading", std::move(heading),
                                            {0, kEndHullSize.y / 2 + 6}, {600, 150}, kHeadingSize);
    title.SetColor(Palette::kCream);
    title.SetOutline(4, Palette::kInk);
    title.SetWrap(false);
    return hull;
}

void AddExitButton(engine::GameObject& hull, bool isWinPopup) {
    // The button's centre is at y = -450 + 110 = -340 and its lower edge at -405, which leaves 45
    // units to the bottom of the window.
    engine::Button& exit = PopupKit::AddTextButton(hull, "Exit", "SquareGreen", "ادامه",
                                                   {0, -kEndHullSize.y / 2 + 110}, kEndButtonSize);
    // Both end panels use the same exit component; the flag tells it which of them it sits on.
    exit.GetGameObject().AddComponent<BtnExitOnlineGame>().isWinPopup = isWinPopup;
}

void BuildVictoryPopup(engine::GameObject& parent) {
    engine::GameObject& root = parent.CreateChild("PopupOnlineVictory");
    // Deactivated before anything is added, so the panel is built hidden and appears when
    // PopupOnlineVictory::Open activates this object.
    root.SetActive(false);
    auto& popup = root.AddComponent<PopupOnlineVictory>();
    engine::GameObject& hull = BuildEndPanel(root, "بردی!");
    PopupKit::AddImage(hull, "Star", "Star", {0, 200}, {260, 260});
    PopupKit::AddText(hull, "Result", "زودتر از رقیبت جدول رو کامل کردی", {0, 0}, {740, 110}, 48);
    engine::Text& quote = PopupKit::AddText(hull, "Quote", "", {0, -140}, {740, 170}, 40);
    quote.SetColor(Palette::kAcorn);
    // Open writes a new quote into this text, so the reference must be set here for the quote to
    // show.
    popup._motivationalQuote = engine::Ref<engine::Text>(quote);
    AddExitButton(hull, true);
}

void BuildDefeatPopup(engine::GameObject& parent) {
    engine::GameObject& root = parent.CreateChild("PopupOnlineDefeat");
    // Hidden from the start like the victory panel. Its component needs no widget references,
    // since its Open only plays a sound and activates the object.
    root.SetActive(false);
    root.AddComponent<PopupOnlineDefeat>();
    engine::GameObject& hull = BuildEndPanel(root, "باختی");
    PopupKit::AddImage(hull, "Face", "Mascot_Sad", {0, 170}, {300, 300}, {"Mascot"})
        .SetPreserveAspect(true);
    PopupKit::AddText(hull, "Result", "این بار رقیبت زودتر تموم کرد. دور بعد مال توئه!", {0, -80},
                      {740, 170}, 48);
    AddExitButton(hull, false);
}

void BuildSuggestionPopup(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupOnlineSuggestion>(parent, "PopupOnlineSuggestion");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kOfferHullSize, false, "یک کلمه مونده!");
    // The amount comes from the Prizes constant and is written in Persian digits, so the wording
    // follows a change of the constant.
    PopupKit::AddText(
        hull, "Offer",
        "با " + PersianNumbers::Digits(Prizes::OUT_ONLINE_SUGGESTION) +
            " پیوژ همه‌ی جدول رو باز کن و زودتر از رقیبت ببر",
        {0, 90}, {740, 220}, 48);
    // The row lies at y = -350 + 120 = -230. Buttons 320 wide centred at 170 and -170 leave a gap
    // of 20 units between them.
    const float y = -kOfferHullSize.y / 2 + 120;
    engine::Button& yes =
        PopupKit::AddTextButton(hull, "Yes", "SquareGreen", "باز کن", {170, y}, kOfferButtonSize);
    auto& accept = yes.GetGameObject().AddComponent<BtnActOnPopupOnlineSuggestion>();
    // Both buttons carry the same component and point at the same popup; this flag marks the
    // accepting one, and the refusing one keeps the default.
    accept.IsYes = true;
    accept.popupOnlineSuggestion = engine::Ref<PopupOnlineSuggestion>(popup);
    engine::Button& no =
        PopupKit::AddTextButton(hull, "No", "SquareRed", "نه", {-170, y}, kOfferButtonSize);
    no.GetGameObject().AddComponent<BtnActOnPopupOnlineSuggestion>().popupOnlineSuggestion =
        engine::Ref<PopupOnlineSuggestion>(popup);
}

void BuildDisconnectionPopup(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupDisconnectionOfOtherPlayer>(
        parent, "PopupDisconnectionOfOtherPlayer");
    // There is no close button, so the ways out offered on the window are the victory and defeat
    // buttons.
    popup.hasCloseButton = false;
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kLeftHullSize, false, "قطع اتصال");
    engine::Text& text = PopupKit::AddText(hull, "Message", "", {0, 70}, {740, 300}, 48);
    // Both buttons take this one place, at y = -380 + 120 = -260, and cover each other exactly.
    // The popup therefore has to show one at a time, and it receives references to both.
    const Vec2 button{0, -kLeftHullSize.y / 2 + 120};
    engine::Button& victory = PopupKit::AddTextButton(hull, "Victory", "SquareGreen", "برنده شدم",
                                                      button, kEndButtonSize);
    engine::Button& defeat =
        PopupKit::AddTextButton(hull, "Defeat", "SquareRed", "باشه", button, kEndButtonSize);
    popup.msg = engine::Ref<engine::Text>(text);
    popup.victoryButton = engine::Ref<engine::Button>(victory);
    popup.defeatButton = engine::Ref<engine::Button>(defeat);
}

}  // namespace

void OnlineGameplayScene::Register(engine::Runtime& runtime) {
    // The callback drops the context that Build returns; code that needs the context calls Build
    // directly.
    runtime.RegisterScene(std::string(kName), [](engine::Scene& scene) { Build(scene); });
}

engine::SceneContext& OnlineGameplayScene::Build(engine::Scene& scene) {
    auto& context = scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
    // The installer's hierarchy rows name components that are created further down in this
    // function, so they can be resolved only after the popups have been built.
    context.AddInstaller(&OnlineGameplayInstaller::InstallBindings);

    engine::GameObject& canvas = WordGameBoard::Build(scene, kLayout);
    OfflineLevelLayout::BuildCompliment(canvas, kLayout.gridCentre);
    OfflineLevelLayout::BuildInfoBox(canvas, kToastCentre);
    BuildOpponentPanel(canvas);
    OnlineChatLayout::BuildBubbles(canvas);
    // These components act on the match as a whole and have no visual of their own here, so they
    // sit on an object outside the canvas.
    engine::GameObject& rules = scene.CreateObject("MatchRules");
    rules.AddComponent<DisconnectionFromInternet>();
    rules.AddComponent<OnlineMatchBackKey>();

    engine::GameObject& popups = scene.CreateObject("PopupCanvas");
    // A canvas of their own lets the popups be sorted above the board as one group.
    popups.AddComponent<engine::Canvas>().SetSortOrder(kPopupCanvasOrder);
    BuildSuggestionPopup(popups);
    BuildDisconnectionPopup(popups);
    BuildVictoryPopup(popups);
    BuildDefeatPopup(popups);
    OnlineChatLayout::BuildPopup(popups);
    WordGameBoard::AddSharedPopups(popups);
    return context;
}

}  // namespace game
