#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"

namespace engine {
class GameObject;
}

namespace game {

class FindingOpponentManager;
class LeaveMatchAndCloseSocket;
class VexaSfx;

// The chosen arena's popup with the opponent search. Closing it goes back to
// the arena list and leaves any search; once a match is found it refuses to
// close.
class PopupArenaDetail : public BasePopup {
public:
    // Scene data.
    engine::Ref<FindingOpponentManager> findingOpponentManager;
    engine::Ref<BasePopup> popupArena;  // the arena list; empty until the menu has one

    bool forbidClosing = false;

    engine::Task<> Close(bool animated = true) override;
    void CloseWithoutOpeningArenaPopup();
    void ForbidClosing() { forbidClosing = true; }

    // The popup with its search under the parent (a popup canvas of the main
    // menu), inactive, wired to each other.
    static PopupArenaDetail& Build(engine::GameObject& parent);

protected:
    void Inject(engine::Resolver& resolver) override;
    void OnDisable() override;

private:
    // Application-wide, alive for the run.
    VexaSfx* vexaSfx = nullptr;
    LeaveMatchAndCloseSocket* leaveMatchAndCloseSocket = nullptr;
};

}  // namespace game
