#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class AvatarShopList;

// One avatar of the avatar shop: its face, its price while it is for sale, and a button
// whose frame and label tell whether it is in use, bought or for sale. A tap hands the
// item's object name, which is its sku once the face has loaded, to the list.
class AvatarShopItem final : public engine::Component {
public:
    static constexpr std::string_view kInUseSprite = "SquareBlue";
    static constexpr std::string_view kInUseLabel = "در حال استفاده";
    static constexpr std::string_view kBoughtSprite = "SquareYellow";
    static constexpr std::string_view kBoughtLabel = "انتخاب";
    static constexpr std::string_view kForSaleSprite = "SquareGreen";
    static constexpr std::string_view kForSaleLabel = "خرید";

    // Scene data.
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Text> btnText;
    engine::Ref<engine::Image> btnImage;
    engine::Ref<engine::Button> button;
    engine::Ref<AvatarShopList> avatarShopList;
    engine::Ref<engine::GameObject> priceTag;  // shown while the avatar is for sale
    engine::Ref<engine::Text> priceText;

    std::string Sku;
    int fee = 0;

    // The item's look, on a new inactive object under the parent: the stored template
    // the list makes its items from.
    static engine::GameObject& BuildTemplate(engine::GameObject& parent);

    void SetSku(std::string sku) { Sku = std::move(sku); }
    // Shows the item and starts loading its face; the object takes the sku as its name
    // once the face is there.
    void Initialize(std::string sku, int fee);
    // Each starts loading its button frame and then sets the label; the latest call
    // wins. A frame that cannot be loaded leaves the button as it was.
    void SetAsOwned();
    void SetAsBought();
    void SetAsForSale();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> LoadFace(std::string sku);
    engine::Task<> SetState(std::string_view spriteKey, std::string_view label, bool forSale);

    engine::Task<> initializing_;
    engine::Task<> stateChange_;
};

}  // namespace game
