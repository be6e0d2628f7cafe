/*
 * Polls two failure flags on each update and shows one popup the first time either is set.
 */
#include "game/persistence/SaveFailureNotice.h"

#include "engine/di/Resolver.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/IMessagePopup.h"
#include "game/core/ImgAssetName.h"
#include "game/persistence/StepJournal.h"

namespace game {

void SaveFailureNotice::Inject(engine::Resolver& resolver) {
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
    journal_ = &resolver.Resolve<StepJournal>();
    popup_ = resolver.ResolveLazy<IMessagePopup>();
}

void SaveFailureNotice::Update() {
    if (told_ || !(prefs_->LastSaveFailed() || journal_->HasFailed()))
        return;
    // Set before the popup is fetched, so later updates return early even if showing the message
    // throws.
    told_ = true;
    popup_.Get().ShowMessage(kMessage, ImgAssetName::CROSS);
}

}  // namespace game
