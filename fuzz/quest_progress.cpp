// The claimed quests, "quest-progression.json", as a start reads the file.
#include <exception>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzJson.h"
#include "game/persistence/ProgressFile.h"
#include "game/persistence/QuestRecords.h"

using namespace game::FileRepository;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quorel::fuzz::FuzzFolder folder;
    const auto path = folder.Fresh() / "quest-progression.json";
    quorel::fuzz::Write(path, quorel::fuzz::Text(data, size));
    std::vector<ProgressionModel> entries;
    game::ProgressFile file(path);
    if (file.Load([&entries](const nlohmann::json& json) {
            entries = ParseQuestProgression(json);
        }) != game::ProgressFileState::Usable)
        return 0;
    // What the game writes back, it reads back the same.
    const auto again =
        ParseQuestProgression(nlohmann::json::parse(SerializeQuestProgression(entries)));
    quorel::fuzz::Require(again == entries, "the progress does not survive its own text");
    return 0;
}
