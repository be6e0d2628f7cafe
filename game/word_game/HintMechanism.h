#pragma once

#include "engine/runtime/Ref.h"

namespace game {

class BasePopup;
class LevelProgress;
class ZubManager;

// The hint: for 45 of the main currency, shows the lowest-numbered hidden cell
// in place. Short of money, it opens the shop instead.
class HintMechanism {
public:
    HintMechanism(LevelProgress& levelProgress, ZubManager& zubManager, BasePopup& popupShop);

    void Use();

private:
    engine::Ref<LevelProgress> levelProgress_;  // scene components
    engine::Ref<BasePopup> popupShop_;
    ZubManager* zubManager_;  // application-wide
};

}  // namespace game
