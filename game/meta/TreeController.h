#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/RunState.h"
#include "engine/tasks/Task.h"
#include "game/core/GameRuntime.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A tree of the map. The trees of a run take the ten tree sprites in turn,
// carrying on from one visit of the map to the next.
class TreeController : public engine::Component {
public:
    static constexpr int kTreeCount = 10;

    // Scene data.
    engine::Ref<engine::SpriteRenderer> Renderer;

    // The key of the next tree sprite: "Tree2", "Tree3", ..., "Tree10", "Tree1", ...
    static std::string NextKey();
    // The next tree sprite.
    engine::Task<engine::Sprite> Get();

protected:
    void Start() override;

private:
    engine::Task<> ShowTree();

    static int& _currentIndex() { return GameRuntime::State().Get<CurrentIndexSlot>().value; }

    // For the run (GameRuntime), so each runtime starts afresh.
    struct CurrentIndexSlot {
        int value = 1;
    };
};

}  // namespace game
