/*
 * Lays out the exchange popup and wires it to the exchange, keeping no amounts itself. The three
 * buttons call ExchangeMechanism, while the quantity and price texts start empty and are handed to
 * UiSync components; nothing here writes to them afterwards.
 */
#include "game/economy/PopupKeyExchange.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/ExchangeMechanism.h"
#include "game/economy/ExchangeQuantity.h"
#include "game/economy/UiSyncExchange.h"
#include "game/front_end/PopupKit.h"

namespace game {

namespace {
constexpr engine::Vec2 kHullSize{900, 900};
constexpr engine::Vec2 kCaptionPosition{0, 230};
constexpr engine::Vec2 kCaptionSize{760, 120};
constexpr engine::Vec2 kQuantityPosition{0, 60};
constexpr engine::Vec2 kQuantitySize{240, 140};
// The quantity spans -120 to 120 and the step buttons begin 175 from the centre (250 - 75), so 55
// stays free on both sides.
constexpr engine::Vec2 kMorePosition{250, 60};
constexpr engine::Vec2 kFewerPosition{-250, 60};
constexpr engine::Vec2 kStepSize{150, 150};
constexpr engine::Vec2 kPricePosition{0, -110};
constexpr engine::Vec2 kPriceSize{500, 90};
constexpr engine::Vec2 kExchangePosition{0, -290};
constexpr engine::Vec2 kExchangeSize{420, 140};
constexpr float kQuantityFontSize = 96;
constexpr std::string_view kTitle = "تبدیل پیوژ به الماس";
constexpr std::string_view kExchangeLabel = "تبدیل";

// The instance is looked up at each tap, not when the popup is built, so the popup may be built
// first; while there is no instance a tap does nothing. Taking a pointer to member lets one helper
// serve all three buttons.
void OnClick(engine::Button& button, void (ExchangeMechanism::*action)()) {
    button.OnClick().AddListener([action] {
        if (ExchangeMechanism* exchange = ExchangeMechanism::Ins())
            (exchange->*action)();
    });
}

}  // namespace

PopupKeyExchange& PopupKeyExchange::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupKeyExchange>(parent, "PopupKeyExchange");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHullSize, true, std::string(kTitle));
    // The rate is written into the caption once, at build time, so this text needs no sync
    // component.
    PopupKit::AddText(hull, "Caption",
                      "هر الماس " + std::to_string(ExchangeQuantity::ExchangeRate) + " پیوژ",
                      kCaptionPosition, kCaptionSize);

    engine::Text& quantity = PopupKit::AddText(hull, "Quantity", "", kQuantityPosition,
                                               kQuantitySize, kQuantityFontSize);
    // The sync component sits on the text's own object, so the pointer it is given refers to a
    // component that shares its lifetime.
    quantity.GetGameObject().AddComponent<UiSyncExchangeQuantity>().text = &quantity;
    engine::Text& price = PopupKit::AddText(hull, "Price", "", kPricePosition, kPriceSize);
    price.GetGameObject().AddComponent<UiSyncExchangePrice>().text = &price;

    OnClick(PopupKit::AddTextButton(hull, "AddOne", "RoundGreen", "+", kMorePosition, kStepSize),
            &ExchangeMechanism::AddOne);
    OnClick(
        PopupKit::AddTextButton(hull, "ReduceOne", "RoundOrange", "-", kFewerPosition, kStepSize),
        &ExchangeMechanism::ReduceOne);
    OnClick(PopupKit::AddTextButton(hull, "DoExchange", "SquareGreen", std::string(kExchangeLabel),
                                    kExchangePosition, kExchangeSize),
            &ExchangeMechanism::DoExchange);
    return popup;
}

}  // namespace game
