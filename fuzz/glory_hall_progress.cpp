// The honour titles' states, "glory-hall-progression.json", as a start reads the file.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzJson.h"
#include "game/persistence/GloryHallRecords.h"
#include "game/persistence/ProgressFile.h"

using namespace game::FileRepository;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quorel::fuzz::FuzzFolder folder;
    // Emptied for each input, so nothing that an earlier load left in the folder is found by this
    // one.
    const auto path = folder.Fresh() / "glory-hall-progression.json";
    quorel::fuzz::Write(path, quorel::fuzz::Text(data, size));
    std::vector<GloryHallProgress> entries;
    game::ProgressFile file(path);
    // `entries` is filled from inside Load and is used only when the state is Usable.
    if (file.Load([&entries](const nlohmann::json& json) {
            entries = ParseGloryHallProgress(json);
        }) != game::ProgressFileState::Usable)
        return 0;
    // Goes through text, not only through the JSON value, so the writer's output must also parse.
    const auto again =
        ParseGloryHallProgress(nlohmann::json::parse(SerializeGloryHallProgress(entries)));
    quorel::fuzz::Require(again == entries, "the titles do not survive their own text");
    return 0;
}
