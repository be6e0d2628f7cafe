#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/front_end/BasePopup.h"

namespace game {

class ExtraWordManager;

// The popup behind the extra-word icon: how many of the 5 words of the next
// prize are found, and, once 5 are, the button that takes the prize.
class PopupExtraWords : public BasePopup {
public:
    // Scene data.
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::GameObject> prizeBtn;

    // One prize per opening or re-initialisation.
    bool isAllowedToGetPrize = true;

    void Open() override;
    // Shows the current count; also run when a prize popup closes.
    void Init();

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    ExtraWordManager* extraWordManager = nullptr;  // the scene container's, outlives this
};

}  // namespace game
