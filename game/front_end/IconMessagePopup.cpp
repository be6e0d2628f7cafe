/*
 * Loads the icon first, then fills in the picture and text and opens the popup, all in one task
 * bound to the popup.
 */
#include "game/front_end/IconMessagePopup.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AddressableLables.h"
#include "game/core/VexaAddressables.h"

namespace game {

engine::Task<> IconMessagePopup::Show(std::string msg, std::string imgName) {
    return ShowImp(std::move(msg), std::move(imgName)).BindTo(engine::Ref<engine::Object>(this));
}

// The strings are taken by value because the coroutine still uses them after it suspends.
engine::Task<> IconMessagePopup::ShowImp(std::string msg, std::string imgName) {
    std::vector<std::string> labels{std::string(AddressableLables::ICON)};
    auto load = VexaAddressables::LoadUnique<engine::SpriteAsset>(imgName, std::move(labels));
    const std::shared_ptr<const engine::SpriteAsset> icon = co_await std::move(load);
    if (featuredImage)
        featuredImage->SetSprite(engine::Sprite::Load(icon->file.string()));
    if (messageText)
        messageText->SetText(std::move(msg));
    // Comes last, so the popup does not open with its previous content.
    Open();
}

}  // namespace game
