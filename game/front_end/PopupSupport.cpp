#include "game/front_end/PopupSupport.h"

#include "engine/di/Resolver.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Intents.h"
#include "game/front_end/SupportUrl.h"

namespace game {

void PopupSupport::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    intents_ = &resolver.Resolve<engine::Intents>();
    settings_ = &resolver.Resolve<engine::AppInfo>();
}

void PopupSupport::Awake() {
    SupportUrl::OpenOnClick(telegram.Get(), *intents_, SupportUrl::Telegram(*settings_));
    SupportUrl::OpenOnClick(eitaa.Get(), *intents_, SupportUrl::Eitaa(*settings_));
}

}  // namespace game
