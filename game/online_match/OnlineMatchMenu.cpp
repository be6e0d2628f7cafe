/*
 * Extends an already built main-menu scene. AddTo creates a popup canvas, builds the arena detail
 * and then the chat rules, whose refusal button needs the detail, and links both to the arena list
 * it finds in the scene. The container bindings come last, through the scene context's installer.
 * A missing list or context is logged, and what was built before it stays in place.
 */
#include "game/online_match/OnlineMatchMenu.h"

#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/platform/Log.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/meta/PopupArena.h"
#include "game/online_match/ArenaRunClaim.h"
#include "game/online_match/MainMenuCheck.h"
#include "game/online_match/PopupArenaDetail.h"
#include "game/online_match/PopupChatAbuseAgreement.h"

namespace game {
namespace {

// Goes through the roots in order and takes the first match, so with several T in the scene the
// earliest root wins. Null when there is none.
template <class T>
T* FindInScene(const engine::Scene& scene) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        if (T* found = scene.Root(i).GetComponentInChildren<T>(true))
            return found;
    }
    return nullptr;
}

// The arena list and the popups it leads to, each knowing the others.
void Wire(PopupArena& list, PopupArenaDetail& detail, PopupChatAbuseAgreement& rules) {
    list.popupArenaDetail = engine::Ref<BasePopup>(detail);
    list.popupChatAbuseAgreement = engine::Ref<BasePopup>(rules);
    detail.popupArena = engine::Ref<BasePopup>(list);
    // Build hands back only the popups, so the buttons inside them that need the list are looked
    // up here, once the list is known.
    if (auto* claim = detail.GetGameObject().GetComponentInChildren<BtnArenaReset>(true))
        claim->popupArena = engine::Ref<BasePopup>(list);
    if (auto* refuse =
            rules.GetGameObject().GetComponentInChildren<BtnDisagreeChatAbuseAgreement>(true))
        refuse->popupArena = engine::Ref<BasePopup>(list);
}

}  // namespace

void OnlineMatchMenu::AddTo(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateObject("OnlineMatchPopups");
    canvas.AddComponent<engine::Canvas>().SetSortOrder(kPopupCanvasOrder);
    PopupArenaDetail& popup = PopupArenaDetail::Build(canvas);
    PopupChatAbuseAgreement& rules = PopupChatAbuseAgreement::Build(canvas, popup);
    canvas.AddComponent<MainMenuCheck>().popupArenaDetail = engine::Ref<BasePopup>(popup);
    if (PopupArena* list = FindInScene<PopupArena>(scene))
        Wire(*list, popup, rules);
    else
        engine::Log::Warning("the main menu has no arena list; its arena popups lead nowhere");

    engine::SceneContext* context = FindInScene<engine::SceneContext>(scene);
    // The canvas, the popups and their wiring are done by now, so only the bindings are given up.
    if (context == nullptr) {
        engine::Log::Error("the main menu has no scene context; its arena popup is not bound");
        return;
    }
    context->AddInstaller([](engine::Container& container) {
        container.Bind<PopupArenaDetail>().FromComponentInHierarchy();
        container.Bind<PopupChatAbuseAgreement>().FromComponentInHierarchy();
    });
}

}  // namespace game
