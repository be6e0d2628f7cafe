/*
 * Builds the shop's row template and runs each row made from it. Initialize shows the row and
 * loads its face, and the SetAs methods load a button frame and then switch label and price to
 * match. Both loads are coroutines held in members, so a row can change state while its face is
 * still loading. A tap passes the object's name to the list, which decides what happens.
 */
#include "game/economy/AvatarShopItem.h"

#include <memory>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/VexaAddressables.h"
#include "game/economy/AvatarShopList.h"
#include "game/economy/SpriteLoader.h"
#include "game/front_end/PopupKit.h"

namespace game {

namespace {
constexpr engine::Vec2 kItemSize{840, 200};
constexpr engine::Vec2 kFacePosition{310, 0};
constexpr engine::Vec2 kFaceSize{170, 170};
constexpr engine::Vec2 kPricePosition{60, 0};
constexpr engine::Vec2 kPriceSize{220, 90};
// The coin and the fee text are children of the price tag, so these positions are relative to it
// and moving kPricePosition carries both along.
constexpr engine::Vec2 kCoinPosition{75, 0};
constexpr engine::Vec2 kCoinSize{64, 64};
constexpr engine::Vec2 kPriceTextPosition{-30, 4};
constexpr engine::Vec2 kPriceTextSize{150, 80};
constexpr float kPriceFontSize = 48;
constexpr engine::Vec2 kButtonPosition{-230, 0};
constexpr engine::Vec2 kButtonSize{320, 120};
constexpr float kButtonFontSize = 42;
}  // namespace

engine::GameObject& AvatarShopItem::BuildTemplate(engine::GameObject& parent) {
    engine::Image& row = PopupKit::AddImage(parent, "AvatarShopItem", "ListRow", {}, kItemSize);
    engine::GameObject& object = row.GetGameObject();
    auto& item = object.AddComponent<AvatarShopItem>();

    engine::GameObject& faceObject = PopupKit::AddRect(object, "Face", kFacePosition, kFaceSize);
    auto& face = faceObject.AddComponent<engine::Image>();
    face.SetPreserveAspect(true);
    // The face is only a picture, so it takes no part in hit testing.
    face.SetRaycastTarget(false);
    item.avatar = &face;

    engine::GameObject& tag = PopupKit::AddRect(object, "Price", kPricePosition, kPriceSize);
    PopupKit::AddImage(tag, "Coin", "Coin", kCoinPosition, kCoinSize).SetPreserveAspect(true);
    item.priceText =
        &PopupKit::AddText(tag, "Fee", "", kPriceTextPosition, kPriceTextSize, kPriceFontSize);
    item.priceTag = &tag;

    engine::Button& button = PopupKit::AddTextButton(
        object, "Button", AvatarShopItem::kForSaleSprite,
        std::string(AvatarShopItem::kForSaleLabel), kButtonPosition, kButtonSize);
    item.button = &button;
    item.btnImage = button.GetGameObject().GetComponent<engine::Image>();
    // Relies on AddTextButton naming its text child "Label"; another name there would break this
    // lookup.
    item.btnText = button.GetGameObject().Find("Label")->GetComponent<engine::Text>();
    item.btnText->SetFontSize(kButtonFontSize);
    object.SetActive(false);
    return object;
}

void AvatarShopItem::Start() {
    if (!button)
        return;
    // The listener holds a Ref and checks it on each tap, together with the list, instead of
    // capturing a bare pointer to the row.
    button->OnClick().AddListener([self = engine::Ref<AvatarShopItem>(this)] {
        if (self && self->avatarShopList)
            self->avatarShopList->OnClick(self->GetGameObject().Name());
    });
}

void AvatarShopItem::OnDestroy() {
    // Both coroutines touch this row's members after their awaits, so their tasks are let go along
    // with it.
    initializing_ = {};
    stateChange_ = {};
}

void AvatarShopItem::Initialize(std::string sku, int itemFee) {
    // SetState reads the fee only after its frame has loaded, so it has to be stored before a
    // state is set.
    fee = itemFee;
    GetGameObject().SetActive(true);
    initializing_ = LoadFace(std::move(sku));
}

engine::Task<> AvatarShopItem::LoadFace(std::string sku) {
    auto load = SpriteLoader::LoadAvatar(sku, false);
    engine::Sprite face = co_await std::move(load);
    if (avatar)
        avatar->SetSprite(std::move(face));
    // The name comes last, so until the face has loaded a tap still reports the name the object
    // had before.
    GetGameObject().SetName(std::move(sku));
}

void AvatarShopItem::SetAsOwned() {
    stateChange_ = SetState(kInUseSprite, kInUseLabel, false);
}

void AvatarShopItem::SetAsBought() {
    stateChange_ = SetState(kBoughtSprite, kBoughtLabel, false);
}

void AvatarShopItem::SetAsForSale() {
    stateChange_ = SetState(kForSaleSprite, kForSaleLabel, true);
}

// The views are read again after the await, so they must outlive it; the callers pass static
// constants. Looks change only once the frame is there, which keeps frame, label and price tag in
// step.
engine::Task<> AvatarShopItem::SetState(std::string_view spriteKey, std::string_view label,
                                        bool forSale) {
    std::shared_ptr<const engine::SpriteAsset> frame;
    try {
        auto load = VexaAddressables::LoadUnique<engine::SpriteAsset>(std::string(spriteKey), {});
        frame = co_await std::move(load);
    } catch (const AddressablesError& e) {
        engine::Log::Error("AvatarShopItem: the button frame '" + std::string(spriteKey) +
                           "' cannot be loaded: " + e.what());
        co_return;
    }
    // Each part is checked after the await, and a missing one is skipped without holding back the
    // others.
    if (btnImage)
        btnImage->SetSprite(engine::Sprite::Load(frame->file.string()));
    if (btnText)
        btnText->SetText(std::string(label));
    // The text is set in every state, but it shows only while forSale keeps the tag active: a fee
    // of 250 reads "250" for sale and is hidden once bought.
    if (priceText)
        priceText->SetText(std::to_string(fee));
    if (priceTag)
        priceTag->SetActive(forSale);
}

}  // namespace game
