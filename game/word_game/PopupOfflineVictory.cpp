#include "game/word_game/PopupOfflineVictory.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/word_game/BannerAdShower.h"

namespace game {

void PopupOfflineVictory::Inject(engine::Resolver& resolver) {
    bannerAdShower = resolver.TryResolve<BannerAdShower>();
}

void PopupOfflineVictory::Open() {
    GetGameObject().SetActive(true);
    CountForPacing().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> PopupOfflineVictory::CountForPacing() {
    auto& scheduler = GetRuntime().Services().Get<engine::TaskScheduler>();
    co_await scheduler.Delay(kPacingDelaySeconds, engine::TimeBase::Scaled);
    if (bannerAdShower != nullptr)
        bannerAdShower->OnLevelCompleted();
}

}  // namespace game
