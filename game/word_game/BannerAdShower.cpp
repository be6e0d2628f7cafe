/*
 * Keeps a saved count of finished levels and picks from it when a video is due. The count is read
 * once in Awake, then raised and written back before the choice, so a restart carries on the same
 * rhythm.
 */
#include "game/word_game/BannerAdShower.h"

#include <limits>

#include "engine/di/Resolver.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/VexaAd.h"

namespace game {

void BannerAdShower::Inject(engine::Resolver& resolver) {
    vexaAd = &resolver.Resolve<VexaAd>();
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
}

void BannerAdShower::Awake() {
    levelCounter = prefs_->ReadInt(LevelCounterKey, 0).value_or(0);
}

void BannerAdShower::OnLevelCompleted() {
    // Stops at the top: a stored counter may already stand there.
    if (levelCounter < std::numeric_limits<int>::max())
        levelCounter += 1;
    SaveCounter();
    // Tested first, so level 35, a multiple of both, shows the between-levels video alone; 7 and
    // 14 reach the second branch.
    if (levelCounter % kBetweenLevelsEvery == 0) {
        vexaAd->ShowBetweenOfflineLevels();
    } else if (levelCounter % kBannerEvery == 0) {
        vexaAd->ShowBanner();
    }
}

void BannerAdShower::SaveCounter() {
    prefs_->SetInt(LevelCounterKey, levelCounter);
    prefs_->Save();
}

}  // namespace game
