// The journal of a step a killed run left unfinished, replayed at the next start.
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzFolder.h"
#include "game/persistence/StepJournal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quorel::fuzz::FuzzFolder folder;
    const auto& phone = folder.Fresh();
    quorel::fuzz::Write(phone / game::StepJournal::kFileName, quorel::fuzz::Text(data, size));
    engine::PlayerPrefs prefs;
    game::StepJournal journal(prefs, engine::Paths(phone, phone));
    return 0;
}
