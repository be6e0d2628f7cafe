/*
 * Registers the load screen under its scene name and builds its objects in code when the scene is
 * made. Build sets up the context with its installer, a canvas with the picture and two texts, and
 * a second canvas for the sign-up popup. The bindings then add the daily reset and the
 * authentication handler as new components on the root and find the popup among the scene's
 * objects.
 */
#include "game/meta/LoadScreenScene.h"

#include <string>

#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ESceneNames.h"
#include "game/core/Palette.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/SceneCanvas.h"
#include "game/meta/AuthenticationHandler.h"
#include "game/meta/DailyQuestReset.h"
#include "game/meta/PopupSignUpIn.h"

namespace game {
namespace {
constexpr int kPopupCanvasOrder = 50;
}

void LoadScreenInstaller::InstallBindings(engine::Container& container) {
    container.Bind<DailyQuestReset>().FromNewComponentOnRoot().Eager();
    // Found in the scene and not created here, so Build must have made the popup by the time this
    // binding is resolved.
    container.Bind<PopupSignUpIn>().FromComponentInHierarchy().Eager();
    container.Bind<AuthenticationHandler>().FromNewComponentOnRoot().Eager();
}

void LoadScreenScene::Register(engine::Runtime& runtime) {
    runtime.RegisterScene(std::string(SCENE_NAMES::LOADSCREEN),
                          [](engine::Scene& scene) { Build(scene); });
}

engine::SceneContext& LoadScreenScene::Build(engine::Scene& scene) {
    auto& context = scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
    context.AddInstaller(&LoadScreenInstaller::InstallBindings);
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<SceneCanvas>();
    // The picture is no raycast target, so it takes no pointer presses.
    PopupKit::AddImage(canvas, "Background", "BgLoad", {}, PopupKit::kScreen, {"Background"})
        .SetRaycastTarget(false);
    engine::Text& title =
        PopupKit::AddText(canvas, "Title", "واژه‌بازی", {0, 260}, {900, 260}, 150);
    title.SetColor(Palette::kCream);
    title.SetOutline(8, Palette::kInk);
    title.SetWrap(false);
    engine::Text& line =
        PopupKit::AddText(canvas, "Loading", "در حال آماده شدن…", {0, -700}, {900, 100}, 50);
    line.SetColor(Palette::kCream);
    line.SetOutline(4, Palette::kInk);

    // Popups get a canvas of their own, so that its sort order places them as a group, apart from
    // the background and texts.
    engine::GameObject& popups = scene.CreateObject("PopupCanvas");
    popups.AddComponent<engine::Canvas>().SetSortOrder(kPopupCanvasOrder);
    PopupSignUpIn::Build(popups);
    return context;
}

}  // namespace game
