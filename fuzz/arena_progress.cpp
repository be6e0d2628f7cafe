// The arena runs, kept as JSON under a player-prefs key, as a start reads them.
#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzJson.h"
#include "game/persistence/ArenaRecords.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/PrefsJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // No file is given and a new object is made each time, so no value is left over from the input
    // before.
    engine::PlayerPrefs prefs;
    prefs.SetString(game::ArenaRepository::prefKey, std::string(quorel::fuzz::Text(data, size)));
    std::vector<game::ArenaProgress> runs;
    // The callback fills `runs` while the text loads; any state but Usable ends the input here,
    // before `runs` is compared.
    if (game::LoadPrefsJson(prefs, game::ArenaRepository::prefKey,
                            [&runs](const nlohmann::json& json) {
                                runs = game::ParseArenaProgress(json);
                            }) != game::PrefsJsonState::Usable)
        return 0;
    // Parsed outside the loader: text of our own that fails to parse throws out of here and ends
    // the run.
    const auto again =
        game::ParseArenaProgress(nlohmann::json::parse(game::SerializeArenaProgress(runs)));
    quorel::fuzz::Require(again == runs, "the runs do not survive their own text");
    return 0;
}
