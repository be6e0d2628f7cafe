// The word level's reveal record, which may also come back from the cloud save.
#include "fuzz/FuzzFolder.h"
#include "game/word_game/RevealRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto cells = game::RevealRecord::Parse(quorel::fuzz::Text(data, size)))
        (void)game::RevealRecord::FitsGrid(*cells, 30);
    return 0;
}
