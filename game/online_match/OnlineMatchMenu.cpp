#include "game/online_match/OnlineMatchMenu.h"

#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/platform/Log.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/online_match/MainMenuCheck.h"
#include "game/online_match/PopupArenaDetail.h"

namespace game {

void OnlineMatchMenu::AddTo(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("OnlineMatchPopups");
    canvas.AddComponent<engine::Canvas>().SetSortOrder(kPopupCanvasOrder);
    PopupArenaDetail& popup = PopupArenaDetail::Build(canvas);
    canvas.AddComponent<MainMenuCheck>().popupArenaDetail = engine::Ref<BasePopup>(popup);

    engine::SceneContext* context = nullptr;
    for (std::size_t i = 0; i < scene.RootCount() && context == nullptr; ++i)
        context = scene.Root(i).GetComponent<engine::SceneContext>();
    if (context == nullptr) {
        engine::Log::Error("the main menu has no scene context; its arena popup is not bound");
        return;
    }
    context->AddInstaller([](engine::Container& container) {
        container.Bind<PopupArenaDetail>().FromComponentInHierarchy();
    });
}

}  // namespace game
