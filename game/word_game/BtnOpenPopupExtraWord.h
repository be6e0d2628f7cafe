#pragma once

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/input/MouseHandler.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

class PopupExtraWords;

// On the extra-word icon, clicked through its collider: opens the extra-word
// popup, offline only and not through the interface.
class BtnOpenPopupExtraWord : public engine::Component,
                              public engine::Injectable,
                              public engine::MouseHandler {
public:
    void OnMouseUpAsButton() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    // The scene's, made when first clicked.
    engine::Lazy<PopupExtraWords> popupExtraWords_;
};

}  // namespace game
