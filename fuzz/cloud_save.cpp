// The cloud save as a restore reads it from the server, checked whole before
// anything of it is written.
#include "fuzz/FuzzJson.h"
#include "game/core/server/ServerDto.h"

namespace {

// What the sample save names: the content's avatars, titles and quests.
game::SnapshotCatalog Catalog() {
    game::SnapshotCatalog catalog;
    catalog.avatars = {"Male_Modern_1", "Female_Modern_5", "Female_Classic_3"};
    catalog.titles = {{"PlayingOffline", 20}, {"Arena1Win", 5}};
    catalog.quests = {"PlayingOffline", "Arena1Win", "PlayingOnline"};
    catalog.levelOrders = 50;
    catalog.arenas = 3;
    return catalog;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const game::SnapshotCatalog catalog = Catalog();
    const auto json = quorel::fuzz::ParseJson({reinterpret_cast<const char*>(data), size});
    if (!json)
        return 0;
    game::ServerDto save;
    try {
        save = game::ServerDto::FromJson(*json, catalog);
    } catch (const game::InvalidSnapshot&) {
        return 0;  // refused whole, the player is told
    }
    (void)save.QuestPairs();
    // The save this phone uploads of it is read back the same.
    const auto uploaded = nlohmann::json::parse(save.ToJson().dump());
    quorel::fuzz::Require(game::ServerDto::FromJson(uploaded, catalog) == save,
                          "a save does not survive its upload");
    return 0;
}
