/*
 * Loads an avatar picture by name, using the avatar label and a full-body or face label, and falls
 * back to the default avatar under the same labels when the first load throws or yields nothing.
 */
#include "game/economy/SpriteLoader.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/platform/Log.h"
#include "game/core/AddressableLables.h"
#include "game/core/Defaults.h"
#include "game/core/VexaAddressables.h"

namespace game {

// The name is taken by value so that the coroutine owns it across its waits.
engine::Task<engine::Sprite> SpriteLoader::LoadAvatar(std::string thumbnailName, bool isFullBody) {
    const std::vector<std::string> labels{
        std::string(AddressableLables::AVATAR),
        std::string(isFullBody ? AddressableLables::FULL_BODY : AddressableLables::FACE)};
    std::shared_ptr<const engine::SpriteAsset> sprite;
    try {
        auto load = VexaAddressables::LoadUniqueWithDefault<engine::SpriteAsset>(
            thumbnailName, std::string(Defaults::AVATAR_NAME), labels);
        sprite = co_await std::move(load);
    } catch (const AddressablesError& e) {
        // A key that is also a label ("Avatar", "Face") matches every picture at once.
        engine::Log::Warning("SpriteLoader: the avatar '" + thumbnailName + "' (" + e.what() +
                             ") is shown as the default one");
    }
    // The second attempt stands outside the handler because C++ allows no co_await inside a catch
    // block. An error thrown here is not caught and reaches whoever awaits the task.
    if (!sprite) {
        auto load = VexaAddressables::LoadUnique<engine::SpriteAsset>(
            std::string(Defaults::AVATAR_NAME), labels);
        sprite = co_await std::move(load);
    }
    co_return engine::Sprite::Load(sprite->file.string());
}

}  // namespace game
