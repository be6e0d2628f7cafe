#include "game/meta/MapEdgeDetector.h"

#include "engine/input/Collider2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/tasks/Task.h"
#include "game/meta/TileManager.h"

namespace game {

void MapEdgeDetector::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& trigger = other.GetGameObject();
    if (!trigger.CompareTag(isTop ? kTopTag : kBottomTag))
        return;
    trigger.Destroy();
    TileManager* tiles = TileManager::Ins();
    if (tiles == nullptr)
        return;
    engine::Task<> addition = isTop ? tiles->AddToTop() : tiles->AddToBottom();
    addition.BindTo(engine::Ref<engine::Object>(tiles)).Forget();
}

}  // namespace game
