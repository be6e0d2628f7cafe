#pragma once

#include <string>
#include <string_view>

namespace engine {
struct AppInfo;
class Button;
class Intents;
}  // namespace engine

namespace game {

// The game's support channels on the two messengers: settings of the build,
// the links "support-telegram" and "support-eitaa" of its settings file.
struct SupportUrl {
    static constexpr std::string_view kTelegramLink = "support-telegram";
    static constexpr std::string_view kEitaaLink = "support-eitaa";

    static std::string Telegram(const engine::AppInfo& settings);
    static std::string Eitaa(const engine::AppInfo& settings);

    // Makes a click on the button (when there is one) open the link; a link that
    // is not set or cannot be opened is logged.
    static void OpenOnClick(engine::Button* button, engine::Intents& intents, std::string link);
};

}  // namespace game
