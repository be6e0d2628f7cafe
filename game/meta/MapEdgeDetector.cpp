#include "game/meta/MapEdgeDetector.h"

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
    const TileController* outermost = tiles == nullptr ? nullptr
                                      : isTop          ? tiles->HighestTile()
                                                       : tiles->LowestTile();
    engine::GameObject* trigger =
        outermost == nullptr ? nullptr
                             : (isTop ? outermost->TopTrigger : outermost->BottomTrigger).Get();
    // Its trigger is on until met; a tile still loading has none yet.
    if (trigger == nullptr || !trigger->ActiveSelf() || trigger->IsDestroyRequested())
        return;
    const float edge = GetTransform().Position().y;
    const float at = trigger->GetTransform().Position().y;
    if (isTop ? edge >= at : edge <= at)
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
