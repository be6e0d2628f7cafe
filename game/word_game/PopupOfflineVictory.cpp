/*
 * Shows the victory popup and, after a short delay, reports the completed level to the banner ad
 * pacing.
 */
#include "game/word_game/PopupOfflineVictory.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/word_game/BannerAdShower.h"

namespace game {

void PopupOfflineVictory::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    bannerAdShower = &resolver.Resolve<BannerAdShower>();
}

void PopupOfflineVictory::Open() {
    GetGameObject().SetActive(true);
    // Nobody awaits the task, so it is bound to this popup. The delay uses scaled time and follows
    // the game's time scale.
    CountForPacing().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> PopupOfflineVictory::CountForPacing() {
    co_await scheduler_->Delay(kPacingDelaySeconds, engine::TimeBase::Scaled);
    bannerAdShower->OnLevelCompleted();
}

}  // namespace game
