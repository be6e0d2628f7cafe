#pragma once

#include "engine/platform/Math.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/front_end/BtnBase.h"

namespace engine {
class Reachability;
}

namespace game {

class IMessagePopup;
class PopupLeaderBoard;

// The main menu's object that opens the leaderboards; without a network it
// says so instead, since the boards live on the game server.
class BtnOpenPopupLeaderBoard final : public WorldBtnBase {
public:
    static constexpr const char* kNeedsInternet = "برای دیدن لیدربرد باید به اینترنت متصل باشید.";

    engine::Ref<PopupLeaderBoard> popupLeaderBoard;  // scene data

    // The button as a world object under the parent: the leaderboard sprite
    // and a collider of this size (world units), opening the popup.
    static BtnOpenPopupLeaderBoard& Build(engine::GameObject& parent, engine::Vec2 position,
                                          engine::Vec2 size, PopupLeaderBoard& popup);

    void Act() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    IMessagePopup* popupMessage = nullptr;         // application-wide, for the run
    engine::Reachability* reachability = nullptr;  // engine service
};

}  // namespace game
