// The shipped settings (assets/settings.json) as the game reads them at start.
#include "engine/platform/AppInfo.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)engine::AppInfo::Parse(quorel::fuzz::Text(data, size), "fuzz");
    } catch (const engine::SettingsError&) {
        // Refused with its reason: the game does not start, as it should not.
    }
    return 0;
}
