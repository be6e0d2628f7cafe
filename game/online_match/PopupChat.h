#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"
#include "game/front_end/BtnBase.h"

namespace game {

// The match's chat popup: set lines by collection and emoji in the first two
// arenas, free text and emoji in the third, one tab each.
class PopupChat final : public BasePopup {};

class BtnOpenPopupChat final : public BtnBase {
public:
    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<PopupChat> popupChat;
};

class BtnClosePopupChat final : public BtnBase {
public:
    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<PopupChat> popupChat;
};

}  // namespace game
