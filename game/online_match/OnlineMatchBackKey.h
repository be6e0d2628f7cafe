#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

class BackBtn;
class OnlineGamePlayDoneManager;

// Tells the back key, for as long as the match scene lives, whether the match
// has ended (leaving then counts nothing) and to reopen the arena's detail
// in the next main menu after leaving.
class OnlineMatchBackKey final : public engine::Component, public engine::Injectable {
protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<BackBtn> backBtn;                        // application-wide
    engine::Ref<OnlineGamePlayDoneManager> doneManager;  // the scene's
};

}  // namespace game
