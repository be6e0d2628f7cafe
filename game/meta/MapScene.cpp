/*
 * Builds the Map scene and registers the factories that make its tiles. RegisterTemplates reads
 * the art's layout and stores a factory per tile template; it has to run before Build, which looks
 * up the first tile there. A factory runs BuildTile, which leaves numbers, locks and edge triggers
 * switched off and hands them to the tile's controllers. Build places the camera with a detector
 * on its top and bottom edge, then gives TileManager its first tile and the tiles' parent.
 */
#include "game/meta/MapScene.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Camera2D.h"
#include "engine/input/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/scene_view/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AddressableLables.h"
#include "game/core/ESceneNames.h"
#include "game/core/OfflineGameMode.h"
#include "game/core/Palette.h"
#include "game/economy/WalletWidgets.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/SceneCanvas.h"
#include "game/meta/BtnLevelClick.h"
#include "game/meta/CacheOfflineLevel.h"
#include "game/meta/CameraVerticalMove.h"
#include "game/meta/LevelController.h"
#include "game/meta/MapArithmetic.h"
#include "game/meta/MapEdgeDetector.h"
#include "game/meta/MapInstaller.h"
#include "game/meta/MapTileLayout.h"
#include "game/meta/TileController.h"
#include "game/meta/TileManager.h"
#include "game/meta/TreeController.h"
#include "game/meta/UiSyncSeasonPageNum.h"
#include "game/persistence/ProgressionManager.h"

namespace game {
namespace {

using engine::Vec2;

constexpr const char* kLayoutFile = "sprites/map/tile-layout.json";
constexpr float kArtWidth = 1080;
constexpr float kArtHeight = 1920;
constexpr float kPpu = MapScene::kPixelsPerUnit;
constexpr Vec2 kTileSize{kArtWidth / kPpu, kArtHeight / kPpu};

// Sizes on the tile's art, in its pixels.
constexpr float kLevelPixels = 160;
constexpr float kLockPixels = 84;
constexpr float kNumberFontSize = 64;
// The width a level's number may take: within the button's disc, so numbers
// of four digits and more shrink to fit.
constexpr float kNumberWidthPixels = 0.7f * kLevelPixels;
constexpr Vec2 kTreePixels{256 * 0.6f, 384 * 0.6f};
constexpr float kTriggerThickness = 0.2f;

// Back to front.
constexpr int kTileOrder = 0;
constexpr int kTreeOrder = 1;
constexpr int kLevelOrder = 2;
constexpr int kLockOrder = 3;

constexpr engine::Color kMapGreen = Palette::kLeaf;
// The corners, clear of the levels near the tiles' middle.
constexpr Vec2 kCoinCentre{-470, 880};
constexpr Vec2 kCoinTextCentre{-340, 880};
constexpr Vec2 kTitleCentre{330, 880};

// Art pixels to the tile's local world units (origin at its centre, y up).
Vec2 ToWorld(Vec2 pixel) {
    // Art pixels count from the top left with y down, so y is flipped: pixel (540, 960) becomes
    // (0, 0), and pixel (0, 0) becomes (-540, 960) divided by the pixels per unit.
    return {(pixel.x - kArtWidth / 2) / kPpu, (kArtHeight / 2 - pixel.y) / kPpu};
}

// The art's layout of each tile template, by key; empty when it cannot be read.
std::vector<std::pair<std::string, MapTileArt>> ReadLayout(const std::filesystem::path& file) {
    // A failure is logged and gives an empty list; RegisterTemplates then registers nothing, and
    // Build finds no template and leaves firstTile unset.
    try {
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        return ParseMapTileLayout(text);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MapScene: the tile layout cannot be read: ") + e.what());
        return {};
    }
}

engine::SpriteRenderer& AddSprite(engine::GameObject& object, const engine::Sprite& sprite,
                                  Vec2 size, int order) {
    object.GetTransform().SetSize(size);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSortingOrder(order);
    return renderer;
}

engine::GameObject& AddTrigger(engine::GameObject& tile, const char* name, float y,
                               std::string_view tag) {
    engine::GameObject& trigger = tile.CreateChild(name);
    trigger.GetTransform().SetLocalPosition({0, y});
    trigger.SetTag(std::string(tag));
    auto& collider = trigger.AddComponent<engine::Collider2D>();
    collider.SetBox({kTileSize.x, kTriggerThickness});
    collider.SetTrigger(true);
    // Starts off: the edge check in MapEdgeDetector passes over inactive triggers, so a tile
    // cannot start the making of its neighbour until its trigger is turned on.
    trigger.SetActive(false);
    return trigger;
}

// Makes one tile under parent: background, trees, ten level buttons and two edge triggers, with
// the controllers filled in as the parts appear. Nothing here depends on a level number, so one
// template can serve many tiles. The number of trees is free, but art.levels has to supply ten
// points, one for each pass of the level loop.
engine::GameObject& BuildTile(engine::GameObject& parent, const std::string& key,
                              const MapTileArt& art) {
    engine::Runtime& runtime = parent.GetRuntime();
    const std::vector<std::string> map{std::string(AddressableLables::MAP)};
    engine::GameObject& tile = parent.CreateChild(key);
    AddSprite(tile, PopupKit::LoadSprite(runtime, key, map), kTileSize, kTileOrder);
    auto& controller = tile.AddComponent<TileController>();

    for (std::size_t i = 0; i < art.trees.size(); ++i) {
        engine::GameObject& tree = tile.CreateChild("Tree" + std::to_string(i + 1));
        tree.GetTransform().SetLocalPosition(ToWorld(art.trees[i]));
        // The pivot is at the middle of the bottom edge, so the art's point marks the tree's foot
        // and the picture rises from it.
        tree.GetTransform().SetPivot({0.5f, 0});
        auto& renderer = AddSprite(tree, {}, kTreePixels / kPpu, kTreeOrder);
        tree.AddComponent<TreeController>().Renderer = &renderer;
    }

    // The numbers' canvas is laid out in world units, as its texts are sized.
    engine::GameObject& numbers = tile.CreateChild("Numbers");
    auto& canvas = numbers.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas.SetInteractable(false);
    numbers.GetTransform().SetSize(kTileSize);

    const engine::Sprite locked = PopupKit::LoadSprite(runtime, "LockedStage", map);
    const engine::Sprite lock = PopupKit::LoadSprite(runtime, "MapLock", map);
    for (int i = 0; i < MapArithmetic::kLevelsPerTile; ++i) {
        engine::GameObject& level = tile.CreateChild("Level" + std::to_string(i + 1));
        level.GetTransform().SetLocalPosition(ToWorld(art.levels[i]));
        auto& renderer =
            AddSprite(level, locked, Vec2{kLevelPixels, kLevelPixels} / kPpu, kLevelOrder);
        // The radius is 80 art pixels, so the corners of the 160-pixel square do not react to
        // taps.
        level.AddComponent<engine::Collider2D>().SetCircle(0.5f * kLevelPixels / kPpu);
        auto& levelController = level.AddComponent<LevelController>();
        level.AddComponent<BtnLevelClick>().LevelController = &levelController;
        levelController._renderer = &renderer;

        engine::GameObject& lockIcon = level.CreateChild("Lock");
        AddSprite(lockIcon, lock, Vec2{kLockPixels, kLockPixels} / kPpu, kLockOrder);
        // The lock and the number both start hidden, so a tile set up for a negative level, which
        // keeps this look, shows only the LockedStage buttons.
        lockIcon.SetActive(false);
        levelController.lockIcon = &lockIcon;

        // The number is a child of the numbers canvas, not of its level, so it is placed by the
        // same art point and has to be shown, hidden or moved separately; levelController keeps
        // the pointer that joins the two.
        engine::Text& number = PopupKit::AddText(
            numbers, "Number" + std::to_string(i + 1), "", ToWorld(art.levels[i]),
            Vec2{kNumberWidthPixels, kLevelPixels} / kPpu, kNumberFontSize / kPpu);
        // With wrapping off, shrinking is what holds a long number inside its box of 0.7 * 160 =
        // 112 art pixels.
        number.SetWrap(false);
        number.SetShrinkToFit(true);
        number.SetColor(Palette::kInk);
        number.GetGameObject().SetActive(false);
        levelController._rtlTextMesh = &number;
        controller.levelControllers[i] = &levelController;
    }

    // The triggers sit on the tile's upper and lower borders. Where two tiles touch, the top of
    // one lies on the bottom of the next, so the tags are what tell the two sides apart.
    const float edge = kTileSize.y / 2;
    controller.TopTrigger = &AddTrigger(tile, "TopTrigger", edge, MapEdgeDetector::kTopTag);
    controller.BottomTrigger =
        &AddTrigger(tile, "BottomTrigger", -edge, MapEdgeDetector::kBottomTag);
    return tile;
}

// Hangs a thin trigger on the camera's upper or lower border. As a child it travels with the
// camera, so its world height is the limit of the view, which MapEdgeDetector compares with the
// tile triggers.
void AddEdge(engine::GameObject& camera, const char* name, bool isTop) {
    engine::GameObject& edge = camera.CreateChild(name);
    edge.GetTransform().SetLocalPosition({0, (isTop ? 1 : -1) * MapScene::kCameraHalfHeight});
    auto& collider = edge.AddComponent<engine::Collider2D>();
    collider.SetBox({kTileSize.x, kTriggerThickness});
    collider.SetTrigger(true);
    edge.AddComponent<MapEdgeDetector>().isTop = isTop;
}

void BuildBar(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<SceneCanvas>();
    PopupKit::AddImage(canvas, "Coin", "Coin", kCoinCentre, {90, 90}).SetRaycastTarget(false);
    auto& coins = canvas.CreateChild("Coins").AddComponent<UiSyncCoin>();
    coins.GetTransform().SetLocalPosition(kCoinTextCentre);
    engine::Text& coinText =
        PopupKit::AddText(coins.GetGameObject(), "Text", "", {}, {180, 90}, 54);
    coinText.SetColor(Palette::kCream);
    coinText.SetOutline(4, Palette::kInk);
    coinText.SetWrap(false);
    coins._text = &coinText;

    // Read while the scene is built, so the mode has to be chosen before the map loads; the same
    // holds for the counter in Build.
    const bool sudoku = OfflineGameMode::Ins().GameMode == EOfflineGameMode::Sudoku;
    engine::Text& title = PopupKit::AddText(canvas, "Title", sudoku ? "سودوکو" : "جدول کلمات",
                                            kTitleCentre, {360, 110}, 58);
    title.SetColor(Palette::kCream);
    title.SetOutline(4, Palette::kInk);
    title.SetWrap(false);
    title.GetGameObject().AddComponent<UiSyncSeasonPageNum>().text = &title;
}

}  // namespace

void MapScene::Register(engine::Runtime& runtime) {
    runtime.RegisterScene(std::string(SCENE_NAMES::MAP),
                          [](engine::Scene& scene) { Build(scene); });
}

void MapScene::RegisterTemplates(engine::Runtime& runtime, engine::TemplateRegistry& registry) {
    const auto& paths = runtime.Services().Get<engine::Paths>();
    // Build asks for "Map/Tile_1" to "Map/Tile_8", so the layout's keys must be Tile_1 to Tile_8
    // for the first tile to be found.
    for (auto& [key, art] : ReadLayout(paths.PackageFolder() / kLayoutFile)) {
        // The factory copies key and art, because the list they come from is gone when this loop
        // ends and a tile may be made much later.
        registry.Register(
            "Map/" + key,
            [key = key, art = art](engine::GameObject& parent) -> engine::GameObject& {
                return BuildTile(parent, key, art);
            });
    }
}

engine::SceneContext& MapScene::Build(engine::Scene& scene) {
    auto& context = scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
    context.AddInstaller(&MapInstaller::InstallBindings);

    const int counter = ProgressionManager::Get(OfflineGameMode::Ins().GetProgressionKey());
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    auto& view = camera.AddComponent<engine::Camera2D>();
    view.SetOrthographicSize(kCameraHalfHeight);
    view.SetBackgroundColor(kMapGreen);
    // Level 10, 20, ... sits in the tile below the first one: start there.
    const bool currentBelow = counter > 0 && counter % MapArithmetic::kLevelsPerTile == 0;
    // Counter 20 gives a first tile of 21 to 30, so level 20 is on the tile below and the camera
    // starts one tile height lower. Counter 0 also divides by ten but has no level below it, so
    // the camera stays at 0.
    camera.GetTransform().SetPosition({0, currentBelow ? -kTileSize.y : 0});
    camera.AddComponent<CameraVerticalMove>();
    AddEdge(camera, "TopEdge", true);
    AddEdge(camera, "BottomEdge", false);

    scene.CreateObject("CacheOfflineLevel").AddComponent<CacheOfflineLevel>();

    engine::GameObject& tiles = scene.CreateObject("Tiles");
    auto& manager = tiles.AddComponent<TileManager>();
    const engine::TemplateRegistry& registry =
        scene.GetRuntime().Services().Get<engine::TemplateRegistry>();
    // TileStart rounds the counter down first: 25 gives 20 and template 2, 85 gives 80 and
    // template 8.
    const int number = MapArithmetic::TileTemplateNumber(MapArithmetic::TileStart(counter));
    if (const engine::TemplateFactory* first = registry.Find("Map/Tile_" + std::to_string(number)))
        manager.firstTile = (*first)(tiles).GetComponent<TileController>();
    // The first tile was made under this object too, so tiles added with this parent share its
    // coordinates.
    manager.tileParent = &tiles;

    BuildBar(scene);
    return context;
}

}  // namespace game
