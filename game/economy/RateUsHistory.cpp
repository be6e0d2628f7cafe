/*
 * Keeps the rated mark and the count of finished levels in player prefs, with copies in optionals
 * that are read on first use. Start hooks scene loads to renew the offer and launches Initialize,
 * which brings over the legacy mark. Show opens the popup when the game is unrated, the scene's
 * offer is unused and the level count fits.
 */
#include "game/economy/RateUsHistory.h"

#include <cstdint>
#include <limits>

#include "engine/di/Container.h"
#include "engine/di/Resolver.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/persistence/CPrefsManager.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/WaitForDatabase.h"

namespace game {

void RateUsHistory::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    quorelContext = &resolver.Resolve<QuorelContext>();
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
    popupRateUs_ = resolver.ResolveLazy<PopupRateUs>();
}

void RateUsHistory::Start() {
    // Each scene may offer the popup once.
    const engine::Ref<RateUsHistory> self(this);
    // The hook holds a Ref instead of a bare this, so a scene loaded after the component is gone
    // finds null and does nothing.
    GetRuntime().AddSceneLoadedHook([self](engine::Scene&) {
        if (RateUsHistory* history = self.Get())
            history->_isClickedInScene = false;
    });
    initialization_ = Initialize();
}

engine::Task<> RateUsHistory::Initialize() {
    // With the key already present there is nothing to move, so the wait for the database is
    // skipped.
    if (prefs_->HasKey(isRatedAppPrefKey))
        co_return;
    auto database = WaitForDatabase(*scheduler_, *quorelContext);
    co_await std::move(database);
    // Moves the legacy flag into player prefs.
    if (CPrefsManager::Has(PREF_KEY_IS_RATED_APP))
        SetAsRated();
}

bool RateUsHistory::IsRated() {
    // The first answer is cached, even when it is false. SetAsRated overwrites it, so a legacy
    // mark moved later still counts.
    if (!_isRated)
        _isRated = prefs_->HasKey(isRatedAppPrefKey);
    return *_isRated;
}

void RateUsHistory::SetAsRated() {
    _isRated = true;
    prefs_->SetString(isRatedAppPrefKey, "true");
}

void RateUsHistory::Set(bool isRated) {
    _isRated = isRated;
    if (isRated)
        SetAsRated();
}

std::int32_t RateUsHistory::LevelCounter() {
    // Read from prefs once; a count that is absent or yields no value starts at 0.
    if (!levelsWithoutPopupCounter)
        levelsWithoutPopupCounter = prefs_->ReadInt(popupRateCountPrefKey, 0).value_or(0);
    return *levelsWithoutPopupCounter;
}

void RateUsHistory::IncrementLevelCounter() {
    // Stops at the top: a stored counter may already stand there.
    levelsWithoutPopupCounter =
        LevelCounter() + (LevelCounter() < std::numeric_limits<std::int32_t>::max() ? 1 : 0);
    prefs_->SetInt(popupRateCountPrefKey, *levelsWithoutPopupCounter);
}

bool RateUsHistory::Show() {
    if (IsRated() || _isClickedInScene)
        return false;
    // The scene's one offer is used even when nothing opens.
    _isClickedInScene = true;
    // At 20 finished levels the remainder is 0 and the popup opens; at 23 it is 3 and this scene
    // shows none.
    if (LevelCounter() % kLevelsBetweenOffers != 0)
        return false;
    popupRateUs_.Get().Open();
    return true;
}

}  // namespace game
