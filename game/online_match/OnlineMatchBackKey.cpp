/*
 * Lends the application-wide back button two callbacks while the match scene lives: Start installs
 * them and OnDestroy clears them, so the button is not left with callbacks of a scene that has
 * gone.
 */
#include "game/online_match/OnlineMatchBackKey.h"

#include "engine/di/Resolver.h"
#include "game/front_end/BackBtn.h"
#include "game/online_match/MainMenuCheck.h"
#include "game/online_match/OnlineGamePlayDoneManager.h"

namespace game {

void OnlineMatchBackKey::Inject(engine::Resolver& resolver) {
    backBtn = engine::Ref<BackBtn>(resolver.Resolve<BackBtn>());
    doneManager =
        engine::Ref<OnlineGamePlayDoneManager>(resolver.Resolve<OnlineGamePlayDoneManager>());
}

void OnlineMatchBackKey::Start() {
    if (BackBtn* back = backBtn.Get()) {
        // The first callback holds its own handle to the manager, not this component, and an empty
        // handle reads as a match not ended.
        back->onlineMatch = {[done = doneManager] { return done && done->IsEnded(); },
                             [] { MainMenuCheck::ShouldLoadArena(); }};
    }
}

void OnlineMatchBackKey::OnDestroy() {
    if (BackBtn* back = backBtn.Get())
        back->onlineMatch = {};
}

}  // namespace game
