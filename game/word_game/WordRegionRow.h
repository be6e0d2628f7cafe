#pragma once

#include <vector>

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class LineWord;

// One row of the grid. When it starts it makes its answers' words and spreads
// them across the grid area, the first (shortest) answer on the right.
class WordRegionRow : public engine::Component, public engine::Injectable {
public:
    // 0 for the top row.
    int rowIndex = 0;
    // In answer order.
    std::vector<engine::Ref<LineWord>> lineWords;
    // Scene data (template): the row's right edge and its centre.
    engine::Ref<engine::GameObject> RightMostPos;
    engine::Ref<engine::GameObject> CenterPos;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Instantiator instantiator_;  // the scene's
};

}  // namespace game
