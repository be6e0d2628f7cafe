#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

class ItemNumber;
class ListCell;

// The number pad: a digit's key is used up once every cell of that digit is
// solved; the eraser always stays.
class ListNumbers : public engine::Component {
public:
    // Scene data.
    std::vector<engine::Ref<ItemNumber>> Numbers;
    engine::Ref<ListCell> listCell;

    void CheckAllNumbersToSeeIfTheyAreComplete();
    void CheckIfNumIsComplete(char num);

protected:
    void Start() override { CheckAllNumbersToSeeIfTheyAreComplete(); }
};

}  // namespace game
