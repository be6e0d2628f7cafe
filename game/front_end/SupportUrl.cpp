/*
 * Reads the support links from the build's settings and ties them to buttons. The link is looked
 * up when the button is wired, but checked and opened only at a click.
 */
#include "game/front_end/SupportUrl.h"

#include <utility>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Intents.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"

namespace game {

std::string SupportUrl::Telegram(const engine::AppInfo& settings) {
    return settings.Link(kTelegramLink);
}

std::string SupportUrl::Eitaa(const engine::AppInfo& settings) {
    return settings.Link(kEitaaLink);
}

void SupportUrl::OpenOnClick(engine::Button* button, engine::Intents& intents, std::string link) {
    if (button == nullptr)
        return;
    // The listener owns its link but only refers to intents, which therefore has to outlive the
    // listener.
    button->OnClick().AddListener([&intents, link = std::move(link)] {
        if (link.empty())
            engine::Log::Warning("The build sets no link for this support channel");
        else if (!intents.OpenUrl(link))
            engine::Log::Warning("The support channel '" + link + "' could not be opened");
    });
}

}  // namespace game
