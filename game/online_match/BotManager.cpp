#include "game/online_match/BotManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "game/online_match/OnlineGameplayScene.h"

namespace game {

void BotManager::Start() {
    // The hook outlives this component (it lives as long as the run's container).
    const engine::Ref<BotManager> self(this);
    GetRuntime().AddSceneUnloadedHook([self](engine::Scene& scene) {
        if (BotManager* manager = self.Get();
            manager != nullptr && scene.Name() == OnlineGameplayScene::kName)
            manager->IsPlayWithBot = false;
    });
}

}  // namespace game
