#include "game/front_end/PopupSupport.h"

#include <string>
#include <string_view>

#include "engine/platform/Intents.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "game/front_end/SupportUrl.h"

namespace game {
namespace {

void Wire(engine::Button* button, engine::Runtime& runtime, std::string_view url) {
    if (button == nullptr)
        return;
    button->OnClick().AddListener([&runtime, link = std::string(url)] {
        if (!runtime.Services().Get<engine::Intents>().OpenUrl(link))
            engine::Log::Warning("The support channel '" + link + "' could not be opened");
    });
}

}  // namespace

void PopupSupport::Awake() {
    Wire(telegram.Get(), GetRuntime(), SupportUrl::Telegram);
    Wire(eitaa.Get(), GetRuntime(), SupportUrl::Eitaa);
}

}  // namespace game
