#pragma once

#include <vector>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

class ItemNumber;
class ListCell;

// The number pad: a digit's key is used up once every cell of that digit is
// solved; the eraser always stays.
class ListNumbers : public engine::Component, public engine::Injectable {
public:
    // Scene data.
    std::vector<engine::Ref<ItemNumber>> Numbers;

    void CheckAllNumbersToSeeIfTheyAreComplete();
    void CheckIfNumIsComplete(char num);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override { CheckAllNumbersToSeeIfTheyAreComplete(); }

private:
    engine::Ref<ListCell> listCell;
};

}  // namespace game
