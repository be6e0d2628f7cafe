#include "game/core/PreviousPlayTime.h"

#include <cstdint>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "game/core/Events/VexaObserver.h"
#include "game/core/GameRuntime.h"

namespace game {
namespace {

constexpr std::uint8_t kAfterOtherHandlers = 253;

engine::PlayerPrefs& Prefs() {
    return GameRuntime::Get().Services().Get<engine::PlayerPrefs>();
}

}  // namespace

void PreviousPlayTime::Init() {
    Events::VexaObserver::OnPauseAndQuit(EventHandler(*this, &PreviousPlayTime::SavePreviousPlay),
                                         kAfterOtherHandlers);
}

std::string PreviousPlayTime::Load() const {
    return Prefs().GetString(prefKey, "");
}

void PreviousPlayTime::SavePreviousPlay() {
    // One fixed format, whatever the phone's language, so the next run reads it back.
    Prefs().SetString(prefKey, GameRuntime::Get().GetLocalClock().Now().ToIsoString());
}

}  // namespace game
