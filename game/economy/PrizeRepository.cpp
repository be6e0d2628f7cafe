/*
 * Finds a prize kind by a linear scan in list order, skipping null entries; with duplicate types
 * the earlier one wins.
 */
#include "game/economy/PrizeRepository.h"

#include "game/economy/PrizeTemplate.h"

namespace game {

PrizeTemplate* PrizeRepository::GetByType(std::string_view type) const {
    for (PrizeTemplate* prize : _prizes) {
        if (prize != nullptr && prize->Type() == type)
            return prize;
    }
    return nullptr;
}

}  // namespace game
