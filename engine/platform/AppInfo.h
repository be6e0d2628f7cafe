#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A settings file that cannot be used; the message names the file and the field.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The build's settings, shipped as "settings.json" in the package folder:
//   {
//     "version": "1.0.0",                  required
//     "applicationId": "com.example.app",  required
//     "storeName": "store-a",
//     "storePages": {"store-a": "https://…/app/"},  store name -> page address
//     "links": {"support": "https://…"},   other addresses the game opens, by name
//     "developer": false,                  developer tools such as the console
//     "ads": {"applicationKey": "…", "zones": {"rewarded": "…"}},
//     "server": {"scheme": "https", "host": "…", "port": 7350, "key": "…"}
//   }
// Every other field is optional; an unknown field is an error, so a misspelt
// name never silently leaves its default in place. Ad keys and zone ids are
// opaque texts.
struct AppInfo {
    static constexpr const char* kFileName = "settings.json";

    std::string version;
    std::string applicationId;
    std::string storeName;
    std::map<std::string, std::string, std::less<>> storePages;
    std::map<std::string, std::string, std::less<>> links;
    bool developer = false;
    std::string adApplicationKey;
    std::map<std::string, std::string, std::less<>> adZones;
    // The game's server; what a scheme or host allows is the game's to decide.
    std::string serverScheme;
    std::string serverHost;
    int serverPort = 0;
    std::string serverKey;

    // Throw SettingsError; source names the text in the messages.
    static AppInfo Parse(std::string_view json, std::string_view source);
    static AppInfo LoadFile(const std::filesystem::path& file);

    // The page address of a store, empty when the settings have none.
    std::string StorePage(std::string_view store) const;
    // A named link, empty when the settings have none.
    std::string Link(std::string_view name) const;
};

}  // namespace engine
