#pragma once

#include "engine/render/Sprite.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"

namespace engine {
class Image;
}

namespace game {

// The shop: the gold-shop listing, and the avatar shop where a scene has one.
// Each scene that offers the shop has its own.
class PopupShop : public BasePopup {
public:
    // Scene data; the avatar tab and its content may be absent.
    engine::Sprite ActiveTabSprite;
    engine::Sprite InactiveTabSprite;
    engine::Ref<engine::Image> GoldShopTab;
    engine::Ref<engine::Image> AvatarTab;
    engine::Ref<engine::GameObject> ScrollGoldShop;
    engine::Ref<engine::GameObject> ScrollAvatar;

    // The popup with the gold-shop listing and, withAvatarShop, the avatar shop in a
    // second tab, on a new inactive object under the parent (a scene's popup canvas).
    static PopupShop& Build(engine::GameObject& parent, bool withAvatarShop = false);

protected:
    void Start() override;
};

}  // namespace game
