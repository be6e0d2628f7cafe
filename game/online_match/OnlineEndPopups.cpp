/*
 * Connects the two end-of-match panels to the sound services and opens them: each Open plays its
 * sound and then activates the panel's own object.
 */
#include "game/online_match/OnlineEndPopups.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ESfxKey.h"
#include "game/front_end/MotivationalQuotes.h"
#include "game/front_end/VexaMusic.h"
#include "game/front_end/VexaSfx.h"

namespace game {

void PopupOnlineVictory::Inject(engine::Resolver& resolver) {
    vexaSfx = &resolver.Resolve<VexaSfx>();
    vexaMusic = &resolver.Resolve<VexaMusic>();
}

void PopupOnlineVictory::Open() {
    if (engine::Text* quote = _motivationalQuote.Get())
        quote->SetText(MotivationalQuotes::Ins().GetNew());
    // The music is silenced before the winning sound starts; the defeat panel leaves the music as
    // it is.
    vexaMusic->Stop();
    vexaSfx->Play(ESfxKey::Win);
    GetGameObject().SetActive(true);
}

void PopupOnlineDefeat::Inject(engine::Resolver& resolver) {
    vexaSfx = &resolver.Resolve<VexaSfx>();
}

void PopupOnlineDefeat::Open() {
    vexaSfx->Play(ESfxKey::LosingOnline);
    GetGameObject().SetActive(true);
}

}  // namespace game
