// One file of the asset catalogue.
#include "engine/assets/AssetCatalog.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A new catalogue for each input, so the lookup below never finds an entry of an earlier one.
    engine::AssetCatalog catalog;
    catalog.AddFile(quorel::fuzz::Text(data, size), "fuzz.json");
    (void)catalog.Locate({"levels"}, engine::AssetType::Text);
    return 0;
}
