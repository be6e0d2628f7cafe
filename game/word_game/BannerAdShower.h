#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"

namespace engine {
class PlayerPrefs;
}

namespace game {

class VexaAd;

// Paces the videos between offline levels by the count of finished levels,
// word game and Sudoku together: a video after every 5th, else after every 7th.
class BannerAdShower : public engine::Component, public engine::Injectable {
public:
    static constexpr std::string_view LevelCounterKey = "banner-level-counter";
    static constexpr int kBetweenLevelsEvery = 5;
    static constexpr int kBannerEvery = 7;

    // One more finished level (a shown victory popup), saved at once.
    void OnLevelCompleted();
    void SaveCounter();

    int LevelCounter() const { return levelCounter; }

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    // Both application-wide, alive for the run.
    VexaAd* vexaAd = nullptr;
    engine::PlayerPrefs* prefs_ = nullptr;
    int levelCounter = 0;
};

}  // namespace game
