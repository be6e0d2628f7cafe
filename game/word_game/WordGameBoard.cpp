/*
 * Builds the objects that the word-game scenes share. Build makes the world first, a camera and a
 * scaled-down canvas holding the wheel, the hammer and the hint, and then the screen canvas with
 * templates, grid, preview, balance and settings. The order matters, because the preview looks up
 * an icon that only the world step creates. Parts are wired by handing Refs from one component to
 * another as they are made, and the helpers keep no state of their own.
 */
#include "game/word_game/WordGameBoard.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/input/Camera2D.h"
#include "engine/input/Collider2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Configs.h"
#include "game/core/Palette.h"
#include "game/economy/PopupShop.h"
#include "game/economy/WalletWidgets.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/PopupButtons.h"
#include "game/front_end/PopupKit.h"
#include "game/word_game/BtnHint.h"
#include "game/word_game/HammerClick.h"
#include "game/word_game/LineDrawer.h"
#include "game/word_game/Pan.h"
#include "game/word_game/SwipeLine.h"
#include "game/word_game/WordGameLook.h"
#include "game/word_game/WordGameTemplates.h"

namespace game {
namespace {

using engine::Vec2;

// ---- Screen canvas (canvas units, y up, origin at the centre) ----
constexpr float kGridPanelMargin = 36;
constexpr float kGridPanelCorner = 40;
// The balance of the main currency, top right.
constexpr Vec2 kCurrencyCentre{370, 880};
constexpr Vec2 kCurrencySize{250, 96};
constexpr Vec2 kCoinCentre{75, 0};  // from the currency's centre
constexpr Vec2 kCoinSize{84, 84};
constexpr Vec2 kAmountCentre{-40, 0};
constexpr Vec2 kAmountSize{150, 80};
constexpr float kAmountFontSize = 50;
// The settings, top left.
constexpr Vec2 kSettingsCentre{-460, 880};
constexpr Vec2 kSettingsSize{100, 100};

// ---- World canvas (canvas units too: it is scaled by 1 / kCanvasPerWorld) ----
constexpr Vec2 kWheelCentre{0, -450};
// The wheel's own units: 400 of them span 800 canvas units.
constexpr float kWheelScale = 2;
constexpr float kWheelSize = 400;
constexpr Vec2 kHammerCentre{-430, 60};
constexpr Vec2 kHintCentre{430, 60};
constexpr Vec2 kButtonSize{150, 150};
// The hint's price, on a tag under the bulb (from the hint's centre).
constexpr Vec2 kPriceTagCentre{0, -105};
constexpr Vec2 kPriceTagSize{150, 66};
constexpr Vec2 kPriceCoinCentre{42, 0};
constexpr Vec2 kPriceCoinSize{50, 50};
constexpr Vec2 kPriceTextCentre{-18, 2};
constexpr Vec2 kPriceTextSize{80, 60};
constexpr float kPriceFontSize = 40;
constexpr Vec2 kExtraWordIconCentre{-430, -820};
constexpr Vec2 kExtraWordIconSize{130, 130};
constexpr float kLineWidth = 26;

// ---- The hammer's strike ----
constexpr float kStrikeSeconds = 0.45f;
// Both the turning point of the swing and the time of the strike event, so the two stay together
// when it is changed. It must lie between 0 and kStrikeSeconds, since the swing divides by the
// spans on either side.
constexpr float kStrikeMoment = 0.25f;
constexpr float kStrikeLift = 28;   // degrees back before the blow
constexpr float kStrikeBlow = -38;  // degrees at the blow

// Gives the hammer two states, Idle and Strike, and hands the animator to the click component. The
// trigger starts Strike from whatever state is current, and the exit transition leads back to
// Idle.
void AddHammerAnimation(engine::GameObject& hammer, HammerClick& click) {
    auto& animator = hammer.AddComponent<engine::Animator>();
    // The clips capture this Ref by value and test it at each sample, so they can outlive this
    // function and do nothing once the hammer is gone.
    const engine::Ref<engine::GameObject> target(hammer);
    engine::AnimationClip idle;
    idle.loop = true;
    // Idle keeps writing 0 degrees, so no tilt from a strike is left over.
    idle.sample = [target](float) {
        if (target)
            target->GetTransform().SetLocalRotation(0);
    };
    engine::AnimationClip strike;
    strike.length = kStrikeSeconds;
    strike.events.push_back({kStrikeMoment, HammerClick::kStrikeEvent, ""});
    strike.sample = [target](float time) {
        if (!target)
            return;
        // Back, down to the blow at the strike's moment, then home.
        float angle = 0;
        // Three straight pieces that meet: 0 to 28 degrees by 0.125 s, 28 to -38 by 0.25 s, and
        // back to 0 at 0.45 s. At 0.1875 s the angle is 28 - 66 * 0.5 = -5; at 0.35 s it is -38 *
        // 0.5 = -19.
        if (time < kStrikeMoment * 0.5f)
            angle = kStrikeLift * time / (kStrikeMoment * 0.5f);
        else if (time < kStrikeMoment)
            angle = kStrikeLift + (kStrikeBlow - kStrikeLift) * (time - kStrikeMoment * 0.5f) /
                                      (kStrikeMoment * 0.5f);
        else
            angle = kStrikeBlow * (1 - (time - kStrikeMoment) / (kStrikeSeconds - kStrikeMoment));
        target->GetTransform().SetLocalRotation(angle);
    };
    animator.AddState("Idle", idle);
    animator.AddState("Strike", strike);
    animator.AddTriggerTransition(engine::Animator::kAnyState, HammerClick::kStrikeTrigger,
                                  "Strike");
    animator.AddExitTransition("Strike", "Idle");
    animator.SetDefaultState("Idle");
    click.animation = engine::Ref<engine::Animator>(animator);
}

void BuildCurrency(engine::GameObject& canvas) {
    engine::GameObject& currency =
        PopupKit::AddRect(canvas, "Currency", kCurrencyCentre, kCurrencySize);
    auto& pill = currency.AddComponent<engine::Image>();
    pill.SetColor(Palette::kCream);
    // Half the height, 48 units, rounds the short ends fully; the price tag follows the same rule.
    pill.SetCornerRadius(0.5f * kCurrencySize.y);
    pill.SetRaycastTarget(false);
    PopupKit::AddImage(currency, "Coin", "Coin", kCoinCentre, kCoinSize);
    engine::Text& amount =
        PopupKit::AddText(currency, "Amount", "", kAmountCentre, kAmountSize, kAmountFontSize);
    amount.SetWrap(false);
    currency.AddComponent<UiSyncCoin>()._text = engine::Ref<engine::Text>(amount);
}

void BuildHintPrice(engine::GameObject& hint) {
    engine::GameObject& tag = PopupKit::AddRect(hint, "Price", kPriceTagCentre, kPriceTagSize);
    auto& pill = tag.AddComponent<engine::Image>();
    pill.SetColor(Palette::kCream);
    pill.SetCornerRadius(0.5f * kPriceTagSize.y);
    pill.SetRaycastTarget(false);
    PopupKit::AddImage(tag, "Coin", "Coin", kPriceCoinCentre, kPriceCoinSize);
    // Written once from the configured price, unlike the balance, whose text is handed to a
    // component.
    PopupKit::AddText(tag, "Amount", std::to_string(Configs::HINT_PRICE), kPriceTextCentre,
                      kPriceTextSize, kPriceFontSize)
        .SetWrap(false);
}

void BuildSettingsButton(engine::GameObject& canvas) {
    engine::Image& gear =
        PopupKit::AddImage(canvas, "Settings", "Settings", kSettingsCentre, kSettingsSize);
    gear.SetRaycastTarget(true);
    gear.GetGameObject().AddComponent<BtnOpenPopupSettingLimited>();
}

void BuildWorld(engine::Scene& scene, bool extraWordIcon) {
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera2D>().SetOrthographicSize(WordGameBoard::kCameraHalfHeight);

    engine::GameObject& world = scene.CreateObject("WorldCanvas");
    auto& worldCanvas = world.AddComponent<engine::Canvas>();
    worldCanvas.SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    // Taps here belong to the colliders, not to the interface.
    worldCanvas.SetInteractable(false);
    // At 192 canvas units to one world unit, the wheel's centre at y = -450 stands at about -2.34
    // in the world.
    world.GetTransform().SetLocalScale(1 / WordGameBoard::kCanvasPerWorld);

    PopupKit::AddImage(world, "Background", "BgGameplay", {}, PopupKit::kScreen, {"Background"});

    engine::Image& wheelImage = PopupKit::AddImage(world, "Wheel", "WheelBackground", kWheelCentre,
                                                   {kWheelSize, kWheelSize});
    engine::GameObject& wheel = wheelImage.GetGameObject();
    // Children inherit this scale, so everything added under the wheel is measured in its own
    // units: a length of 200 there covers 400 canvas units.
    wheel.GetTransform().SetLocalScale(kWheelScale);
    auto& pan = wheel.AddComponent<Pan>();
    pan.panRectTransform = engine::Ref<engine::GameObject>(wheel);

    engine::GameObject& swipeArea =
        PopupKit::AddRect(wheel, "SwipeArea", {}, {kWheelSize, kWheelSize});
    swipeArea.AddComponent<engine::Collider2D>().SetCircle(0.5f * kWheelSize);
    auto& line = swipeArea.AddComponent<SwipeLine>();
    line.width = kLineWidth;
    line.SetColor(WordGameLook::kLine);
    swipeArea.AddComponent<LineDrawer>().lineRenderer = engine::Ref<SwipeLine>(line);
    // After the line, so the letters stand on it.
    pan.centerPoint = engine::Ref<engine::GameObject>(wheel.CreateChild("Center"));

    engine::GameObject& hammer =
        PopupKit::AddImage(world, "Hammer", "Hammer", kHammerCentre, kButtonSize).GetGameObject();
    hammer.AddComponent<engine::Collider2D>().SetBox(kButtonSize);
    AddHammerAnimation(hammer, hammer.AddComponent<HammerClick>());

    engine::GameObject& hint =
        PopupKit::AddImage(world, "Hint", "Hint", kHintCentre, kButtonSize).GetGameObject();
    hint.AddComponent<engine::Collider2D>().SetBox(kButtonSize);
    hint.AddComponent<BtnHint>();
    BuildHintPrice(hint);

    // Without the icon, the lookup in Build finds nothing and the preview gets a null pointer,
    // which AddPreview accepts.
    if (extraWordIcon) {
        PopupKit::AddImage(world, "ExtraWordIcon", "ExtraWordIcon", kExtraWordIconCentre,
                           kExtraWordIconSize);
    }
}

}  // namespace

engine::GameObject& WordGameBoard::Build(engine::Scene& scene, const Layout& layout) {
    BuildWorld(scene, layout.extraWordIcon);

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // Rows take the grid area's width, so the templates must be given the same x size that AddGrid
    // receives below.
    WordGameTemplates::AddEntities(canvas, layout.gridSize.x);

    // Made before the grid area so that it lies behind the cells. The margin counts on both sides:
    // a grid 900 wide gets a panel of 900 + 2 * 36 = 972.
    engine::GameObject& panel = PopupKit::AddRect(
        canvas, "GridPanel", layout.gridCentre,
        {layout.gridSize.x + 2 * kGridPanelMargin, layout.gridSize.y + 2 * kGridPanelMargin});
    auto& panelImage = panel.AddComponent<engine::Image>();
    panelImage.SetColor(WordGameLook::kGridPanel);
    panelImage.SetCornerRadius(kGridPanelCorner);
    panelImage.SetRaycastTarget(false);
    WordGameTemplates::AddGrid(canvas, layout.gridCentre, layout.gridSize);

    // The path relies on the names given in BuildWorld; renaming either object there would leave
    // the preview without its icon.
    WordGameTemplates::AddPreview(canvas, layout.previewCentre,
                                  scene.Find("WorldCanvas/ExtraWordIcon"));
    BuildCurrency(canvas);
    BuildSettingsButton(canvas);
    return canvas;
}

// Separate from Build, which adds no popups; the caller chooses the canvas they go on.
void WordGameBoard::AddSharedPopups(engine::GameObject& popupCanvas) {
    PopupShop::Build(popupCanvas);
    PopupSettingLimited::Build(popupCanvas);
}

}  // namespace game
