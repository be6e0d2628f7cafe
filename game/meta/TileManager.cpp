/*
 * The map grows from the current level's tile by loading numbered templates and stacking them
 * above and below it. Start sets up the first tile and requests five more; each add loads a
 * template, places the new tile by an offset from the ledger and then gives it its levels. The
 * ledger is shared by all adds and decides template numbers, offsets and level ranges. Update
 * switches tiles on and off by their distance from the camera.
 */
#include "game/meta/TileManager.h"

#include <cmath>
#include <future>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/di/Resolver.h"
#include "engine/input/Camera2D.h"
#include "engine/platform/BackgroundWork.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/AddressableLables.h"
#include "game/core/OfflineGameMode.h"
#include "game/core/VexaAddressables.h"
#include "game/front_end/PopupKit.h"
#include "game/meta/TileController.h"
#include "game/persistence/ProgressionManager.h"

namespace game {

namespace {

engine::Ref<engine::Object> Owner(engine::Component& component) {
    return engine::Ref<engine::Object>(&component);
}

}  // namespace

void TileManager::Start() {
    // Comes first, so the pictures are decoded before the tiles below are requested.
    DecodePictures();
    _levelNumber = ProgressionManager::Get(OfflineGameMode::Ins().GetProgressionKey());
    if (TileController* first = firstTile.Get()) {
        tileControllers.push_back(first);
        InitTile(_levelNumber, *first, false, false);
    }
    // Has to be set before the first AddToBottom, which picks its template from it.
    ledger_.leastIndex = MapArithmetic::TileStart(_levelNumber);
    // Two tiles go above and three below. Start does not wait for them, so they may appear after
    // it has returned.
    AddToTop().BindTo(Owner(*this)).Forget();
    AddToBottom().BindTo(Owner(*this)).Forget();
    AddToTop().BindTo(Owner(*this)).Forget();
    AddToBottom().BindTo(Owner(*this)).Forget();
    AddToBottom().BindTo(Owner(*this)).Forget();
}

void TileManager::Update() {
    const engine::Camera2D* camera = engine::Camera2D::Main(GetRuntime());
    if (camera == nullptr)
        return;
    const float cameraHeight = camera->GetTransform().Position().y;
    for (const engine::Ref<TileController>& ref : tileControllers) {
        TileController* tile = ref.Get();
        if (tile == nullptr)
            continue;
        engine::GameObject& object = tile->GetGameObject();
        const float distance = std::abs(object.GetTransform().Position().y - cameraHeight);
        // With the camera at height 0, tiles centred at -10, 0 and 10 are on and those at -20 and
        // 20 are off.
        const bool shown = distance <= kShownDistance;
        // Compared first, so SetActive is called only when the state changes.
        if (object.ActiveSelf() != shown)
            object.SetActive(shown);
    }
}

void TileManager::DecodePictures() {
    const engine::BackgroundWork workers =
        GetRuntime().Services().Get<engine::TaskScheduler>().Workers();
    std::vector<std::future<engine::Sprite>> decoding;
    for (int number = 1; number <= MapArithmetic::kTileTemplateCount; ++number) {
        const std::optional<std::string> file = PopupKit::SpriteFile(
            GetRuntime(), "Tile_" + std::to_string(number), {std::string(AddressableLables::MAP)});
        if (file) {
            // The lambda holds its own copy of the file name, because the local one is gone by the
            // time a worker may run it.
            decoding.push_back(engine::RunElsewhere<engine::Sprite>(
                workers, [file = *file] { return engine::Sprite::Load(file); }));
        }
    }
    // Results are taken in a second loop, after every decode has been handed out; taking each one
    // at once would make the decodes run one after another.
    for (std::future<engine::Sprite>& picture : decoding) {
        // Dropped by workers that stopped, the tile decodes its own.
        if (std::optional<engine::Sprite> decoded = engine::TakeResult(picture))
            pictures_.push_back(std::move(*decoded));
    }
}

void TileManager::InitTile(int levelNumber, TileController& tile, bool isTop, bool isBottom) {
    // Without a range from the ledger the tile's Init is not called, so its levels, camera limits
    // and triggers stay untouched.
    if (const std::optional<TileRange> range = ledger_.InitTile(levelNumber))
        tile.Init(range->startIndex, range->endIndex, isTop, isBottom);
}

void TileManager::Inject(engine::Resolver& resolver) {
    instantiator_ = resolver.GetInstantiator();
}

engine::Task<TileController*> TileManager::MakeTile(int number) {
    auto load = VexaAddressables::LoadUnique<engine::TemplateAsset>(
        "Tile_" + std::to_string(number), {std::string(AddressableLables::MAP)});
    const std::shared_ptr<const engine::TemplateAsset> asset = co_await std::move(load);
    // Without a tileParent in the scene, new tiles go under the map's own object.
    engine::GameObject* parent = tileParent ? tileParent.Get() : &GetGameObject();
    engine::GameObject& made = instantiator_.Instantiate(asset->factory, *parent);
    TileController* tile = made.GetComponent<TileController>();
    if (tile == nullptr)
        throw std::logic_error("the template Tile_" + std::to_string(number) + " has no tile");
    co_return tile;
}

engine::Task<> TileManager::AddToTop() {
    // The template number is read from the ledger before the wait. Once the tile is loaded nothing
    // suspends again, so another add cannot come between taking the offset and taking the levels.
    auto made = MakeTile(MapArithmetic::TileTemplateNumber(ledger_.lastIndex));
    TileController* tile = co_await std::move(made);
    tileControllers.push_back(tile);
    engine::Transform& transform = tile->GetTransform();
    // The offset is added to the template's own position. This must come before InitTile, because
    // the tile's Init reads its height to set the camera limits.
    transform.SetPosition(transform.Position() +
                          engine::Vec2{0, static_cast<float>(ledger_.TakeTopOffset())});
    InitTile(ledger_.lastIndex, *tile, true, false);
}

engine::Task<> TileManager::AddToBottom() {
    auto made = MakeTile(MapArithmetic::TileTemplateNumber(ledger_.leastIndex));
    TileController* tile = co_await std::move(made);
    // Inserted at the front, where AddToTop appends, which keeps the list running from lowest to
    // highest.
    tileControllers.insert(tileControllers.begin(), engine::Ref<TileController>(tile));
    engine::Transform& transform = tile->GetTransform();
    transform.SetPosition(transform.Position() +
                          engine::Vec2{0, static_cast<float>(ledger_.TakeBottomOffset())});
    // Below the tile of levels 1 to 10 the number is negative: the tile is
    // placed but not set up.
    InitTile(ledger_.TakeBottomLevel(), *tile, false, true);
}

}  // namespace game
