#pragma once

#include <string>
#include <string_view>

namespace engine {
class DeviceInfo;
class PlayerPrefs;
}  // namespace engine

namespace game {

// The id the device logs in with, which is the account's only credential: the
// one kept in prefs, else the platform's, else (the platform has none, "n/a")
// a new random GUID; written back to prefs at every login, so the first
// login of an installation fixes it.
class DeviceIdentifier {
public:
    static constexpr std::string_view DeviceIdentifierPrefName = "nakama.deviceUniqueIdentifier";
    static constexpr std::string_view kNoPlatformId = "n/a";
    // What the server accepts.
    static constexpr std::size_t kMinLength = 10;
    static constexpr std::size_t kMaxLength = 128;

    static std::string ForLogin(engine::PlayerPrefs& prefs, const engine::DeviceInfo& device);
};

}  // namespace game
