/*
 * Finds emoji sprites in the asset catalogue and loads them through the asset loader. All loads
 * every sprite under the emoji label, while Find asks for one key together with that label and
 * accepts nothing but a single exact match.
 */
#include "game/online_match/EmojiSprites.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoader.h"
#include "engine/runtime/Runtime.h"
#include "game/core/AddressableLables.h"

namespace game {
namespace {

engine::Sprite LoadSprite(engine::Runtime& runtime, const engine::AssetEntry& entry) {
    const auto asset =
        runtime.Services().Get<engine::AssetLoader>().Load<engine::SpriteAsset>(entry);
    return engine::Sprite::Load(asset->file.string());
}

}  // namespace

std::vector<EmojiSprites::Emoji> EmojiSprites::All(engine::Runtime& runtime) {
    const auto& catalog = runtime.Services().Get<engine::AssetCatalog>();
    // Each sprite is loaded while the list is built, so the cost grows with the number of emoji;
    // no matches give an empty list.
    std::vector<Emoji> emoji;
    for (const engine::AssetEntry* entry :
         catalog.Locate({std::string(AddressableLables::EMOJI)}, engine::AssetType::Sprite))
        emoji.push_back({entry->key, LoadSprite(runtime, *entry)});
    return emoji;
}

std::optional<engine::Sprite> EmojiSprites::Find(engine::Runtime& runtime, std::string_view key) {
    const auto& catalog = runtime.Services().Get<engine::AssetCatalog>();
    const auto found = catalog.Locate({std::string(key), std::string(AddressableLables::EMOJI)},
                                      engine::AssetType::Sprite);
    // A label in place of a key would match many, or one that is not named so.
    if (found.size() != 1 || found.front()->key != key)
        return std::nullopt;
    // Loading happens only after the check above, so a rejected key costs a catalogue search and
    // no load.
    return LoadSprite(runtime, *found.front());
}

}  // namespace game
