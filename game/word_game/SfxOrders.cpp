/*
 * Holds the voice-line sets and hands out their lines in rotation. The constructor fills the sets
 * in a fixed order, Init shuffles each one, and Get then walks through it by moving the set's own
 * index.
 */
#include "game/word_game/SfxOrders.h"

#include <stdexcept>

#include "game/core/IListExtensions.h"

namespace game {

SfxOrders::SfxOrders() {
    orderModels_ = {
        {std::string(ANGRY),
         0,
         {{ESfxKey::Squirrel_KheiliKhasisi, 3744},
          {ESfxKey::Squirrel_QuorelJamKoniBehetCupNemidana, 2544},
          {ESfxKey::Squirrel_QuorelKharjNemikoniNa, 1872}}},
        {std::string(BORED),
         0,
         {{ESfxKey::Squirrel_AlafToNistima, 1829},
          {ESfxKey::Squirrel_BejobDigeBachamRooGaze, 2197},
          {ESfxKey::Squirrel_InkeKheiliSadas, 2273},
          {ESfxKey::Squirrel_AdamKhobeToZendegishAzYeChizaee, 4488},
          {ESfxKey::Squirrel_EeeZirePamDareAlafSabzMishe, 4488}}},
        {std::string(ENCOURAGEMENT),
         0,
         {{ESfxKey::Squirrel_Afarin, 1358},
          {ESfxKey::Squirrel_AbarikalaInShodJavab, 2978},
          {ESfxKey::Squirrel_KaretKheiliDoroste, 2325}}},
    };
}

// The shuffle draws from the engine's random source, which needs the runtime;
// Init runs right after construction, on first use.
void SfxOrders::Init() {
    // Whole pairs are shuffled, so each line keeps its length.
    for (OrderModel& model : orderModels_)
        IListExtensions::Shuffle(model.Sfx);
}

std::pair<ESfxKey, int> SfxOrders::Get(std::string_view setName) {
    for (OrderModel& model : orderModels_) {
        if (model.SetName != setName)
            continue;
        // The index is read before it advances, so a set of three lines gives 0, 1, 2 and then 0
        // again. A set must not be empty, or at() throws.
        const auto line = model.Sfx.at(static_cast<std::size_t>(model.CurrentIndex));
        model.CurrentIndex = (model.CurrentIndex + 1) % static_cast<int>(model.Sfx.size());
        return line;
    }
    throw std::out_of_range("no voice-line set named " + std::string(setName));
}

}  // namespace game
