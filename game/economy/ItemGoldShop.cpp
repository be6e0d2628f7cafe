#include "game/economy/ItemGoldShop.h"

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AddressableLables.h"
#include "game/core/VexaAddressables.h"
#include "game/front_end/PopupKit.h"

namespace game {

namespace {
constexpr engine::Vec2 kItemSize{840, 190};
constexpr engine::Vec2 kIconPosition{300, 0};
constexpr engine::Vec2 kIconSize{150, 150};
constexpr engine::Vec2 kEarningPosition{20, 35};
constexpr engine::Vec2 kPricePosition{20, -45};
constexpr engine::Vec2 kTextSize{420, 70};
constexpr engine::Vec2 kBuyPosition{-280, 0};
constexpr engine::Vec2 kBuySize{200, 110};
constexpr float kEarningFontSize = 52;
constexpr float kPriceFontSize = 42;
}  // namespace

engine::GameObject& ItemGoldShop::BuildTemplate(engine::GameObject& parent) {
    engine::Image& row = PopupKit::AddImage(parent, "ItemGoldShop", "ListRow", {}, kItemSize);
    engine::GameObject& object = row.GetGameObject();
    auto& item = object.AddComponent<ItemGoldShop>();
    engine::GameObject& iconObject = PopupKit::AddRect(object, "Icon", kIconPosition, kIconSize);
    auto& image = iconObject.AddComponent<engine::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    item.icon = &image;
    item.earning =
        &PopupKit::AddText(object, "Earning", "", kEarningPosition, kTextSize, kEarningFontSize);
    item.price = &PopupKit::AddText(object, "Price", "", kPricePosition, kTextSize, kPriceFontSize);
    PopupKit::AddImage(object, "Price tag", "SquareGreen", kBuyPosition, kBuySize, {"Ui", "Btn"})
        .SetRaycastTarget(false);
    object.SetActive(false);
    return object;
}

void ItemGoldShop::Init(const GoldShopDAO& pack) {
    GetGameObject().SetActive(true);
    dao = pack;
    Sku = pack.Sku;
    if (earning)
        earning->SetText(pack.Title);
    if (price)
        price->SetText(std::to_string(pack.PriceWithDiscount) + std::string(kCurrency));
    iconName = pack.Icon;
    LoadSprite().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> ItemGoldShop::LoadSprite() {
    auto load = VexaAddressables::LoadUnique<engine::SpriteAsset>(
        iconName, {std::string(AddressableLables::FIRST_CURRENCY_SHOP),
                   std::string(AddressableLables::ICON)});
    const std::shared_ptr<const engine::SpriteAsset> sprite = co_await std::move(load);
    if (icon)
        icon->SetSprite(engine::Sprite::Load(sprite->file.string()));
}

}  // namespace game
