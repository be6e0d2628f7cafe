// The avatar catalogue of the content ("avatar-shop-items").
#include <exception>

#include "fuzz/FuzzJson.h"
#include "game/economy/AvatarRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = quorel::fuzz::ParseJson({reinterpret_cast<const char*>(data), size});
    if (!json)
        return 0;
    try {
        (void)game::ParseAvatarCatalogue(*json);
    } catch (const std::exception&) {
        // Refused with its reason, as the game logs it.
    }
    return 0;
}
