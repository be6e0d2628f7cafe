// The coin packs of the content ("gold-shop-items").
#include <exception>

#include "fuzz/FuzzJson.h"
#include "game/economy/GoldShopRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = quorel::fuzz::ParseJson({reinterpret_cast<const char*>(data), size});
    if (!json)
        return 0;
    try {
        (void)game::ParseGoldShop(*json);
    } catch (const std::exception&) {
        // Refused with its reason, as the game logs it.
    }
    return 0;
}
