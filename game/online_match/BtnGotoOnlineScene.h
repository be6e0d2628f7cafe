#pragma once

#include "game/front_end/SceneButtons.h"

namespace game {

class InternetConnectivity;

// A scene button that stays put without a network (the check tells the player).
class BtnGotoOnlineScene : public BtnGotoScene {
public:
    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    InternetConnectivity* internetConnectivity = nullptr;  // application-wide
};

}  // namespace game
