#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BtnBase.h"

namespace game {

class CSceneManager;
class RateUsHistory;

// The victory popup's next-level button: reloads the scene, and the chosen
// level moves on by one while the old scene unloads.
class BtnNextLevel : public BtnBase {
public:
    // Past this level the button may first offer the rate-us popup.
    static constexpr int kRateUsFromLevel = 20;
    static constexpr std::uint8_t kAdvanceDelay = 255;

    // False once pressed, so a second quick press reloads nothing.
    bool isAllowed = true;

protected:
    void Inject(engine::Resolver& resolver) override;
    void ClickAction() override;

private:
    static void AdvanceLevel();

    // Application-wide, alive for the run.
    CSceneManager* sceneManager = nullptr;
    RateUsHistory* rateUsHistory = nullptr;
};

}  // namespace game
