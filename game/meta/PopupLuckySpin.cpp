/*
 * Builds the lucky wheel's popup as a tree of objects and hands its parts to the two components
 * that drive it. The loader sits on the wheel and receives the builders for sectors and gifts, the
 * sectors' parent, the colours and the pointer; the rotator sits on the spin button and receives
 * the wheel, the button, the loader and the popup. Loader and rotator point at each other, so that
 * link is closed once both exist. The cover is added last and is not switched off here;
 * DeactivateOverlay does that.
 */
#include "game/meta/PopupLuckySpin.h"

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"
#include "game/front_end/PopupKit.h"
#include "game/meta/LuckySpinButtonRotator.h"
#include "game/meta/LuckySpinLoader.h"

namespace game {

namespace {
constexpr engine::Vec2 kHullSize{960, 1560};
constexpr engine::Vec2 kWheelPosition{0, 90};
constexpr float kWheelDiameter = 760;
constexpr float kFrameDiameter = 836;  // the ring's middle on the wheel's edge
constexpr float kHubDiameter = 170;
constexpr engine::Vec2 kPointerSize{110, 146};
constexpr float kPointerDip = 40;  // how far the tip reaches over the rim
constexpr float kIconDistance = 250;
constexpr engine::Vec2 kIconSize{150, 150};
constexpr float kCoinSize = 82;
constexpr float kValueFontSize = 46;
constexpr engine::Vec2 kSpinPosition{0, -600};
constexpr engine::Vec2 kSpinSize{460, 150};
// The cover reaches from -740 to 640 in a hull that spans -780 to 780. The spin button (-675 to
// -525) lies under it, while the top 140 units of the hull stay free.
constexpr engine::Vec2 kOverlayPosition{0, -50};
constexpr engine::Vec2 kOverlaySize{900, 1380};
constexpr float kOverlayAlpha = 0.45f;
// One colour per sector of the shipped list, neighbours apart.
const std::vector<engine::Color> kSectorColors = {
    Palette::kSun,   Palette::kBerry,  Palette::kLeaf,  Palette::kSky,
    Palette::kEmber, Palette::kForest, Palette::kCream, Palette::kAcorn,
};

// One sector: a disc the wheel's size, filled radially by the loader.
engine::GameObject& BuildSector(engine::GameObject& parent) {
    engine::GameObject& sector =
        PopupKit::AddRect(parent, "GiftArea", {}, {kWheelDiameter, kWheelDiameter});
    sector.AddComponent<engine::Image>().SetRaycastTarget(false);
    // Created switched off, so a sector stays hidden until other code activates it.
    sector.SetActive(false);
    return sector;
}

// One gift: a coin with its amount below it.
engine::GameObject& BuildGiftIcon(engine::GameObject& parent) {
    engine::GameObject& icon = PopupKit::AddRect(parent, "Gift", {}, kIconSize);
    PopupKit::AddImage(icon, "Coin", "Coin", {0, 22}, {kCoinSize, kCoinSize});
    engine::Text& value =
        PopupKit::AddText(icon, "Value", "", {0, -42}, {kIconSize.x, 60}, kValueFontSize);
    value.SetWrap(false);
    value.SetColor(Palette::kCream);
    value.SetOutline(4, Palette::kInk);
    icon.SetActive(false);
    return icon;
}

}  // namespace

PopupLuckySpin& PopupLuckySpin::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupLuckySpin>(parent, "PopupLuckySpin");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHullSize, true, kTitle);

    engine::GameObject& wheel =
        PopupKit::AddRect(hull, "Wheel", kWheelPosition, {kWheelDiameter, kWheelDiameter});
    // Sectors get a parent of their own, created before the frame: those added later become its
    // children and do not end up after the frame among the wheel's children.
    engine::GameObject& sectors =
        PopupKit::AddRect(wheel, "Sectors", {}, {kWheelDiameter, kWheelDiameter});
    PopupKit::AddImage(wheel, "Frame", "LuckySpinFrame", {}, {kFrameDiameter, kFrameDiameter});
    auto& loader = wheel.AddComponent<LuckySpinLoader>();
    loader.ImageGiftArea = &BuildSector;
    loader.giftAreaParent = &sectors;
    loader.giftIconTemplate = &BuildGiftIcon;
    loader.areaColors = kSectorColors;
    loader.giftIconDisFromCenter = kIconDistance;
    popup.loader = &loader;

    // Hub and pointer hang on the hull, not on the wheel, so turning the wheel object leaves them
    // still.
    PopupKit::AddImage(hull, "Hub", "LuckySpinHub", kWheelPosition, {kHubDiameter, kHubDiameter});
    // The pointer's centre, worked out from the rim: 90 + 380 + 73 - 40 = 503. Its lower end is
    // then at 430, which is 40 below the rim's top at 470.
    const float pointerY = kWheelPosition.y + kWheelDiameter / 2 + kPointerSize.y / 2 - kPointerDip;
    loader.selector =
        &PopupKit::AddImage(hull, "Pointer", "LuckySpinPointer", {0, pointerY}, kPointerSize)
             .GetGameObject();

    engine::Button& spin =
        PopupKit::AddTextButton(hull, "Spin", "SquareYellow", kSpin, kSpinPosition, kSpinSize);
    auto& rotator = spin.GetGameObject().AddComponent<LuckySpinButtonRotator>();
    rotator.wheel = &wheel;
    rotator.spinButton = &spin;
    rotator.luckySpinLoader = &loader;
    rotator.popup = engine::Ref<BasePopup>(popup);
    loader.luckySpinButtonRotator = &rotator;

    // Until the wheel is built, and after each prize, nothing on it can be pressed.
    engine::GameObject& cover = PopupKit::AddRect(hull, "Overlay", kOverlayPosition, kOverlaySize);
    engine::Color shade = Palette::kShade;
    shade.a = kOverlayAlpha;
    auto& coverImage = cover.AddComponent<engine::Image>();
    coverImage.SetColor(shade);
    coverImage.SetCornerRadius(40);
    popup.overlay = &cover;
    return popup;
}

// Without a cover this does nothing, so it may be called on a popup whose scene data was not
// filled in.
void PopupLuckySpin::ActivateOverlay() {
    if (engine::GameObject* cover = overlay.Get())
        cover->SetActive(true);
}

void PopupLuckySpin::DeactivateOverlay() {
    if (engine::GameObject* cover = overlay.Get())
        cover->SetActive(false);
}

}  // namespace game
