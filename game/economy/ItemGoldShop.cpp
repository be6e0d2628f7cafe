/*
 * Builds the row template for a coin pack and fills the items made from it. BuildTemplate links
 * the child images and texts to the item's Refs and leaves the object inactive. Init activates an
 * item, copies the pack, writes its title and price and starts LoadSprite, which sets the icon
 * once its asset arrives.
 */
#include "game/economy/ItemGoldShop.h"

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AddressableLables.h"
#include "game/core/Palette.h"
#include "game/core/VexaAddressables.h"
#include "game/front_end/PopupKit.h"

namespace game {

namespace {
// Six packs fit the shop's viewport without scrolling.
constexpr engine::Vec2 kItemSize{840, 170};
// Measured from the row's centre, the icon spans x 250 to 390, inside the row's half width of 420,
// and the earning text ends at 240, just before it.
constexpr engine::Vec2 kIconPosition{320, 0};
constexpr engine::Vec2 kIconSize{140, 140};
constexpr engine::Vec2 kEarningPosition{60, 4};
constexpr engine::Vec2 kEarningSize{360, 90};
// The price stands on the green tag at the row's left end.
constexpr engine::Vec2 kTagPosition{-255, 0};
constexpr engine::Vec2 kTagSize{290, 120};
// Relative to the tag, which is the price text's parent, not to the row.
constexpr engine::Vec2 kPricePosition{0, 6};
constexpr engine::Vec2 kPriceSize{250, 90};
constexpr float kEarningFontSize = 52;
constexpr float kPriceFontSize = 40;
}  // namespace

engine::GameObject& ItemGoldShop::BuildTemplate(engine::GameObject& parent) {
    engine::Image& row = PopupKit::AddImage(parent, "ItemGoldShop", "ListRow", {}, kItemSize);
    engine::GameObject& object = row.GetGameObject();
    auto& item = object.AddComponent<ItemGoldShop>();
    engine::GameObject& iconObject = PopupKit::AddRect(object, "Icon", kIconPosition, kIconSize);
    auto& image = iconObject.AddComponent<engine::Image>();
    image.SetPreserveAspect(true);
    // Presses on the icon pass through to what lies behind it.
    image.SetRaycastTarget(false);
    item.icon = &image;
    engine::Text& earning =
        PopupKit::AddText(object, "Earning", "", kEarningPosition, kEarningSize, kEarningFontSize);
    earning.SetWrap(false);
    item.earning = &earning;
    engine::Image& tag = PopupKit::AddImage(object, "PriceTag", "SquareGreen", kTagPosition,
                                            kTagSize, {"Ui", "Btn"});
    engine::Text& price = PopupKit::AddText(tag.GetGameObject(), "Price", "", kPricePosition,
                                            kPriceSize, kPriceFontSize);
    price.SetColor(Palette::kCream);
    price.SetOutline(3, Palette::kInk);
    price.SetWrap(false);
    item.price = &price;
    // The template itself must stay hidden; Init switches on the items that are filled.
    object.SetActive(false);
    return object;
}

void ItemGoldShop::Init(const GoldShopDAO& pack) {
    GetGameObject().SetActive(true);
    dao = pack;
    Sku = pack.Sku;
    if (earning)
        earning->SetText(pack.Title);
    // The discounted price is the one shown; the full price and the percentage stay available in
    // dao.
    if (price)
        price->SetText(std::to_string(pack.PriceWithDiscount) + std::string(kCurrency));
    // Must be set before LoadSprite starts, since that reads iconName as its asset key.
    iconName = pack.Icon;
    // Init does not wait for the icon, so the texts can show first; the binding ties the load to
    // this item's life.
    LoadSprite().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> ItemGoldShop::LoadSprite() {
    auto load = VexaAddressables::LoadUnique<engine::SpriteAsset>(
        iconName, {std::string(AddressableLables::FIRST_CURRENCY_SHOP),
                   std::string(AddressableLables::ICON)});
    const std::shared_ptr<const engine::SpriteAsset> sprite = co_await std::move(load);
    // Checked after the wait, as the image may have been destroyed during the load.
    if (icon)
        icon->SetSprite(engine::Sprite::Load(sprite->file.string()));
}

}  // namespace game
