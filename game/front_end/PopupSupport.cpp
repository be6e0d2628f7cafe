#include "game/front_end/PopupSupport.h"

#include <string>
#include <string_view>

#include "engine/di/Resolver.h"
#include "engine/platform/Intents.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "game/front_end/SupportUrl.h"

namespace game {
namespace {

void Wire(engine::Button* button, engine::Intents& intents, std::string_view url) {
    if (button == nullptr)
        return;
    button->OnClick().AddListener([&intents, link = std::string(url)] {
        if (!intents.OpenUrl(link))
            engine::Log::Warning("The support channel '" + link + "' could not be opened");
    });
}

}  // namespace

void PopupSupport::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    intents_ = &resolver.Resolve<engine::Intents>();
}

void PopupSupport::Awake() {
    Wire(telegram.Get(), *intents_, SupportUrl::Telegram);
    Wire(eitaa.Get(), *intents_, SupportUrl::Eitaa);
}

}  // namespace game
