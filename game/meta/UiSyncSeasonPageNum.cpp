/*
 * Awake subscribes Show to the season key; an event that carries anything but a std::string, or an
 * empty label reference, changes nothing.
 */
#include "game/meta/UiSyncSeasonPageNum.h"

#include "engine/ui/Text.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"

namespace game {

void UiSyncSeasonPageNum::Awake() {
    Observer::VexaObserver::Listen(ObserverKey::OnSeasonNumberChangeInUi,
                                   EventHandler(*this, &UiSyncSeasonPageNum::Show));
}

void UiSyncSeasonPageNum::Show(const EventArg& arg) {
    if (const std::string* value = std::get_if<std::string>(&arg); value != nullptr && text)
        text->SetText(*value);
}

}  // namespace game
