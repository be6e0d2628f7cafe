// The map's tile layout (sprites/map/tile-layout.json): where each tile's level
// buttons and trees stand.
#include <exception>

#include "fuzz/FuzzFolder.h"
#include "game/meta/MapTileLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)game::ParseMapTileLayout(quorel::fuzz::Text(data, size));
    } catch (const std::exception&) {
        // Refused with its reason: the map logs it and builds no tiles.
    }
    return 0;
}
