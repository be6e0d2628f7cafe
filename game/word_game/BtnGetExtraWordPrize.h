#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BtnBase.h"

namespace game {

class ExtraWordManager;
class PopupExtraWords;

// The extra-word popup's prize button: one prize per opening of the popup.
class BtnGetExtraWordPrize : public BtnBase {
public:
    // Scene data.
    engine::Ref<PopupExtraWords> popupExtraWords;

protected:
    void Inject(engine::Resolver& resolver) override;
    void ClickAction() override;

private:
    ExtraWordManager* extraWordManager = nullptr;  // the scene container's, outlives this
};

}  // namespace game
