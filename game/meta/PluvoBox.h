#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

class CSceneManager;
class PrizeQueue;
class StepJournal;

// The arena box: every online game fills it, and each hundred pays once. It
// keeps nothing of its own; the fill comes from two counters each time.
struct PluvoBox {
    // Online games played since the last box taken.
    static int Val();
    static bool IsEnoughForPrize();
    // Tells the box's widgets to read the counters again.
    static void IncrementPrizeGottenTimes();
};

// Pays a full box.
class PluvoBoxPrizeManager final : public engine::Component, public engine::Injectable {
public:
    // Pays when the box is full; otherwise nothing.
    void Check();
    // The prize and the box taken are stored as one step, so a box is never
    // paid twice nor taken unpaid; the menu reloads once its popup is closed.
    void Get();

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    // Application-wide, for the run.
    engine::Ref<CSceneManager> sceneManager;
    PrizeQueue* prizeQueue = nullptr;
    StepJournal* journal = nullptr;
};

}  // namespace game
