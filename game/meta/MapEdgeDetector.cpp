#include "game/meta/MapEdgeDetector.h"

#include <vector>

#include "engine/input/Collider2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/tasks/Task.h"
#include "game/meta/TileController.h"
#include "game/meta/TileManager.h"

namespace game {

void MapEdgeDetector::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& trigger = other.GetGameObject();
    if (trigger.CompareTag(isTop ? kTopTag : kBottomTag))
        Reach(trigger);
}

void MapEdgeDetector::Update() {
    const TileManager* tiles = TileManager::Ins();
    if (tiles == nullptr)
        return;
    const float edge = GetTransform().Position().y;
    // Copied: a reached trigger starts an addition, which may grow the list.
    std::vector<engine::GameObject*> passed;
    for (const engine::Ref<TileController>& ref : tiles->TileControllers()) {
        const TileController* tile = ref.Get();
        engine::GameObject* trigger =
            tile == nullptr ? nullptr : (isTop ? tile->TopTrigger : tile->BottomTrigger).Get();
        // A trigger is on until met; a tile still loading has none yet.
        if (trigger == nullptr || !trigger->ActiveSelf() || trigger->IsDestroyRequested())
            continue;
        const float at = trigger->GetTransform().Position().y;
        if (isTop ? edge >= at : edge <= at)
            passed.push_back(trigger);
    }
    for (engine::GameObject* trigger : passed)
        Reach(*trigger);
}

void MapEdgeDetector::Reach(engine::GameObject& trigger) {
    if (trigger.IsDestroyRequested())
        return;  // met by the trigger and by the edge check in one frame
    trigger.Destroy();
    TileManager* tiles = TileManager::Ins();
    if (tiles == nullptr)
        return;
    engine::Task<> addition = isTop ? tiles->AddToTop() : tiles->AddToBottom();
    addition.BindTo(engine::Ref<engine::Object>(tiles)).Forget();
}

}  // namespace game
