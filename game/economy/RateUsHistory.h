#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class PlayerPrefs;
class TaskScheduler;
}  // namespace engine

namespace game {

class PopupRateUs;
class QuorelContext;

// Whether the player has rated the game, and when to ask: the rate-us popup is
// offered at most once a scene, after every tenth finished level, until rated.
class RateUsHistory final : public engine::Component, public engine::Injectable {
public:
    // The legacy preference row that marks a rated game.
    static constexpr std::string_view PREF_KEY_IS_RATED_APP = "IS_RATED_APP";
    // Its presence, whatever its value, means rated.
    static constexpr std::string_view isRatedAppPrefKey = "is-rated-app";
    static constexpr std::string_view popupRateCountPrefKey = "level-count-without-rate-popup";
    static constexpr std::int32_t kLevelsBetweenOffers = 10;

    bool IsRated();
    void SetAsRated();
    // The restore of the cloud save.
    void Set(bool isRated);
    // Counts one finished level.
    void IncrementLevelCounter();
    // True when it opened the rate-us popup.
    bool Show();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;
    void OnDestroy() override { initialization_ = {}; }

private:
    engine::Task<> Initialize();
    std::int32_t LevelCounter();

    std::optional<bool> _isRated;
    std::optional<std::int32_t> levelsWithoutPopupCounter;
    bool _isClickedInScene = false;
    QuorelContext* quorelContext = nullptr;
    // The popup is looked up when first offered: the container's hierarchy holds it.
    engine::Lazy<PopupRateUs> popupRateUs_;  // application-wide, made when first offered
    engine::PlayerPrefs* prefs_ = nullptr;
    engine::Task<> initialization_;

    // Engine service.
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
