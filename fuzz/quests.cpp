// The quest ladders of the content ("quests").
#include <exception>

#include "fuzz/FuzzJson.h"
#include "game/persistence/QuestRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = quorel::fuzz::ParseJson({reinterpret_cast<const char*>(data), size});
    if (!json)
        return 0;
    try {
        (void)game::FileRepository::ParseQuests(*json);
    } catch (const std::exception&) {
        // Refused with its reason, as the game logs it.
    }
    return 0;
}
