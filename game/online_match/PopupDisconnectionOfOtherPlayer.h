#pragma once

#include <string_view>

#include "engine/di/Lazy.h"
#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"
#include "game/front_end/BtnBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class OnlineGamePlayDoneManager;

// The match lost its other side: the opponent left (the player takes the win
// with the victory button) or the player's own connection went (the defeat
// button). The ending is recorded when the button is pressed.
class PopupDisconnectionOfOtherPlayer : public BasePopup {
public:
    static constexpr std::string_view kOpponentLeft =
        "اتصال رقیبت قطع شد یا از بازی بیرون رفت. هر طور که شده، این دور به نام تو تموم شد";
    static constexpr std::string_view kSelfDisconnected =
        "اتصال قطع شد و از بازی خارج شدی. نگران نباش، یه بازی جدید منتظرته";

    // Scene data.
    engine::Ref<engine::Text> msg;
    engine::Ref<engine::Button> victoryButton;
    engine::Ref<engine::Button> defeatButton;

    void ShowForOpponentDisconnection();
    void ShowForSelfDisconnection();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    void Show(std::string_view text, bool victory);

    engine::Lazy<OnlineGamePlayDoneManager> onlineGamePlayDoneManager;  // the scene's
};

// Leaves a match whose opponent is gone with the win.
class BtnLeaveCauseDisconnection : public BtnBase {
public:
    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Lazy<OnlineGamePlayDoneManager> onlineGamePlayDoneManager;
};

}  // namespace game
