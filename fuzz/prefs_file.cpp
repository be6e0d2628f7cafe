// The player-prefs file as the game finds it at start, and the reads of its values.
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quorel::fuzz::FuzzFolder folder;
    const auto file = folder.Fresh() / engine::PlayerPrefs::kFileName;
    quorel::fuzz::Write(file, quorel::fuzz::Text(data, size));
    engine::PlayerPrefs prefs(file);
    for (const auto& [key, value] : prefs.AllValues()) {
        (void)prefs.ReadInt(key, 0);
        (void)prefs.GetString(key);
    }
    return 0;
}
