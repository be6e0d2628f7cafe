#pragma once

#include "engine/di/Container.h"
#include "game/core/SingletonExistingMono.h"

namespace game {

// The templates the grid and the wheel copy through the scene's container.
// Scene data: the scene builder fills them.
class Entities : public SingletonExistingMono<Entities> {
public:
    // A wheel letter: a bubble with one letter on it.
    engine::TemplateBuilder letter;
    // A grid cell with its hidden letter.
    engine::TemplateBuilder cell;
    // One answer's row of cells; its pivot is on its right edge.
    engine::TemplateBuilder lineWord;
    // One row of answers.
    engine::TemplateBuilder wordRegionRow;
};

}  // namespace game
