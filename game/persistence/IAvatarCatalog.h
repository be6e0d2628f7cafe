#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One avatar on sale: its sku, which names its pictures, and its price in the main
// currency.
struct AvatarData {
    std::string Sku;
    std::int32_t Fee = 0;
    bool operator==(const AvatarData&) const = default;
};

// The avatar catalogue, for the stores below the economy that draw from it (the bots).
// The economy's avatar repository binds it.
class IAvatarCatalog {
public:
    virtual ~IAvatarCatalog() = default;
    // In the asset's order; empty until the catalogue has loaded, or when it could not.
    virtual const std::vector<AvatarData>& AvatarList() const = 0;
};

}  // namespace game
