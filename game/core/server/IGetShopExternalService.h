#pragma once

#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace game {

// The gold-shop listing of the game server's shop object.
class IGetShopExternalService {
public:
    struct Dto {
        std::string Sku;
        std::string Title;
        std::string Icon;
        int PriceWithoutDiscount = 0;
        int DiscountPercentage = 0;
        int PriceWithDiscount = 0;
        int ZubEarning = 0;
    };

    virtual ~IGetShopExternalService() = default;
    // The packs, in the server's order; empty when the server has none.
    virtual engine::Task<std::vector<Dto>> Invoke() = 0;
};

}  // namespace game
