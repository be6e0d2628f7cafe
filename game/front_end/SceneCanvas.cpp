/*
 * Decides as a canvas wakes whether it becomes ins_ or has to go.
 */
#include "game/front_end/SceneCanvas.h"

#include "engine/runtime/GameObject.h"

namespace game {

void SceneCanvas::Awake() {
    if (ins_.Get() == nullptr) {
        ins_ = engine::Ref<SceneCanvas>(this);
    } else if (ins_.Get() != this) {
        GetGameObject().Destroy();
    }
}

}  // namespace game
