#include "game/game_server/DeviceIdentifier.h"

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {

bool IsUsable(const std::string& id) {
    if (id.size() < DeviceIdentifier::kMinLength || id.size() > DeviceIdentifier::kMaxLength)
        return false;
    for (char c : id) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

}  // namespace

std::string DeviceIdentifier::ForLogin(engine::PlayerPrefs& prefs,
                                       const engine::DeviceInfo& device) {
    std::string id = prefs.HasKey(DeviceIdentifierPrefName)
                         ? prefs.GetString(DeviceIdentifierPrefName)
                         : device.UniqueId();
    if (id == kNoPlatformId) {
        // From the operating system's entropy: whoever can guess it owns the account.
        id = engine::StoredDeviceInfo::MakeUuid();
    } else if (!IsUsable(id)) {
        // No server would take it, so every login would fail for good.
        engine::Log::Error("The stored device id cannot log in (" + std::to_string(id.size()) +
                           " bytes); a new one is made");
        id = engine::StoredDeviceInfo::MakeUuid();
    }
    prefs.SetString(DeviceIdentifierPrefName, id);
    return id;
}

}  // namespace game
