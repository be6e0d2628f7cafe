#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/persistence/TableRecords.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One pack of the gold-shop listing: its icon, what it gives and its price.
class ItemGoldShop : public engine::Component {
public:
    static constexpr std::string_view kCurrency = " تومان";

    // Scene data.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> earning;
    engine::Ref<engine::Text> price;

    std::string Sku;
    GoldShopDAO dao;
    std::string iconName;

    // The item's look, on a new object under the parent: the stored template
    // the listing makes its items from.
    static engine::GameObject& BuildTemplate(engine::GameObject& parent);

    void Init(const GoldShopDAO& pack);
    // The icon with the key iconName; a missing one leaves the icon empty.
    engine::Task<> LoadSprite();
};

}  // namespace game
