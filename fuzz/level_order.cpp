// A level-order table of the content (content/level-orders/<n>.json).
#include <exception>

#include "fuzz/FuzzFolder.h"
#include "game/economy/LevelOrderNumber.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)game::LevelOrderNumber::ParseOrders(quorel::fuzz::Text(data, size));
    } catch (const std::exception&) {
        // Refused with its reason, as the game logs it.
    }
    return 0;
}
