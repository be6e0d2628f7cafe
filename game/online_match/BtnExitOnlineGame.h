#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BtnBase.h"

namespace game {

class CSceneManager;
class RateUsHistory;

// Leaves the match scene for the main menu, which then reopens the arena's
// detail. On the victory panel the rate-us offer may come first; the next
// press leaves.
class BtnExitOnlineGame : public BtnBase {
public:
    bool isWinPopup = false;  // scene data

    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<CSceneManager> sceneManager;
    RateUsHistory* rateUsHistory = nullptr;  // application-wide
};

}  // namespace game
