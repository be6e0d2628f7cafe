/*
 * On start a tree takes the next sprite key, loads that asset and hands the sprite to its
 * renderer. The index behind the keys is shared by all trees of the run.
 */
#include "game/meta/TreeController.h"

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Sprite.h"
#include "engine/scene_view/SpriteRenderer.h"
#include "game/core/AddressableLables.h"
#include "game/core/VexaAddressables.h"

namespace game {

std::string TreeController::NextKey() {
    // Raised before use, so the initial 1 gives "Tree2" first; after 10 it becomes 11 and wraps to
    // 1.
    _currentIndex() += 1;
    if (_currentIndex() > kTreeCount)
        _currentIndex() = 1;
    return "Tree" + std::to_string(_currentIndex());
}

void TreeController::Start() {
    ShowTree().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> TreeController::ShowTree() {
    auto next = Get();
    engine::Sprite sprite = co_await std::move(next);
    // Looked up after the load, since the renderer may be gone by then.
    if (engine::SpriteRenderer* renderer = Renderer.Get())
        renderer->SetSprite(std::move(sprite));
}

engine::Task<engine::Sprite> TreeController::Get() {
    // The key is taken before the wait, so trees loading at the same time get different sprites.
    auto load = VexaAddressables::LoadUnique<engine::SpriteAsset>(
        NextKey(), {std::string(AddressableLables::MAP), std::string(AddressableLables::TREE)});
    const std::shared_ptr<const engine::SpriteAsset> sprite = co_await std::move(load);
    co_return engine::Sprite::Load(sprite->file.string());
}

}  // namespace game
