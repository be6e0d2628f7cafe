#pragma once

#include "engine/runtime/Ref.h"

namespace game {

class ArenaRepository;
class BasePopup;
class GemManager;
class PopupConfirm;
class StepJournal;

// Buying and entering an arena. A purchase takes the price and opens the run
// in one step, so a run is never open unpaid nor paid and closed.
class Actions {
public:
    // All live for the run; the key exchange is the popup that sells gems.
    Actions(GemManager& gemManager, StepJournal& journal, ArenaRepository& arenaRepository,
            PopupConfirm& popupConfirm, BasePopup& popupKeyExchange)
        : gemManager_(&gemManager),
          journal_(&journal),
          arenaRepository_(&arenaRepository),
          popupConfirm_(&popupConfirm),
          popupKeyExchange_(&popupKeyExchange) {}

    static constexpr int kFreeChatArena = 3;

    // Scene data: the arena list, the arena's detail (with its search) and the
    // free-chat rules shown on entering the third arena.
    engine::Ref<BasePopup> popupArena;
    engine::Ref<BasePopup> popupArenaDetail;
    engine::Ref<BasePopup> popupChatAbuseAgreement;

    // Short of gems, the exchange opens; otherwise the player confirms the price first.
    void Buy(int index, int fee);
    void Open(int index);

private:
    void Activate();

    int _price = 0;
    int _index = 0;
    GemManager* gemManager_;
    StepJournal* journal_;
    ArenaRepository* arenaRepository_;
    PopupConfirm* popupConfirm_;
    BasePopup* popupKeyExchange_;
};

}  // namespace game
