#pragma once

#include <functional>
#include <string>

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/runtime/Component.h"
#include "game/economy/EAdType.h"

namespace engine {
class AdNetwork;
struct AppInfo;
}  // namespace engine

namespace game {

class TapsellPlusManager;

// The one way to the ad network. Every video is a rewarded video; the zone ids and
// the network's application key come from the build settings ("ads" in settings.json).
class VexaAd final : public engine::Component, public engine::Injectable {
public:
    // Names of the zone ids in the build settings.
    static constexpr const char* kRewardedZone = "rewarded";
    static constexpr const char* kRewardedPreloadZone = "rewarded-preload";
    static constexpr const char* kBetweenLevelsZone = "between-levels";
    static constexpr const char* kSecondPacingZone = "second-pacing";

    struct Zones {
        std::string rewarded;         // the facade's videos and the first preload
        std::string rewardedPreload;  // the preload's second zone
        std::string betweenLevels;
        std::string secondPacing;
    };
    // From the build settings; a zone they lack is empty, with a warning.
    static Zones ZonesOf(const engine::AppInfo& settings);

    // A rewarded video on the first zone, whatever the type. onSuccess runs when the
    // network reports the reward, onFail when the request or the show fails; a video
    // closed before the reward runs neither. Returns once the request is sent.
    void Show(EAdType type, std::function<void()> onSuccess, std::function<void()> onFail);
    // Rewarded videos of the ad pacing between offline levels; the outcome is only logged.
    void ShowBetweenOfflineLevels();
    void ShowBanner();

    TapsellPlusManager* Provider() const { return provider_; }

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    void Request(const std::string& zone, bool logResponse, std::function<void()> onSuccess,
                 std::function<void()> onFail);

    TapsellPlusManager* provider_ = nullptr;  // on a child object
    engine::Instantiator instantiator_;       // the project's, for the provider
    // Engine services.
    engine::AdNetwork* network_ = nullptr;
    const engine::AppInfo* app_ = nullptr;
};

}  // namespace game
