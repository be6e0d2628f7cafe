#pragma once

#include <deque>
#include <functional>

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"
#include "game/economy/BaseAd.h"

namespace engine {
class AdNetwork;
struct AppInfo;
class TaskScheduler;
}  // namespace engine

namespace game {

// The preload layer: collections of ads per kind, requested ahead of need.
class BaseAdProvider : public engine::Component {
public:
    // Stable addresses: the ads point at their collection.
    std::deque<AdType> AdCollections;
    bool IsInitialized = false;

    // Each a new ad on a new object under parent.
    virtual BaseAd& GetVideoAd(engine::GameObject& parent) = 0;
    virtual BaseAd& GetInterstitialAd(engine::GameObject& parent) = 0;

    // Requests one more ad of the kind, unless two are loaded already.
    void Request(EAdType type);
    // Shows the first ad of the kind and requests a replacement; onFailure when there
    // is none.
    void Show(EAdType type, std::function<void()> onSuccess, std::function<void()> onFailure);

protected:
    AdType* Find(EAdType type);
};

// The provider of the one ad network: initialises it, then preloads a rewarded video.
class TapsellPlusManager final : public BaseAdProvider, public engine::Injectable {
public:
    static constexpr double kCollectionDelaySeconds = 1.0;

    engine::Task<> Init();

    BaseAd& GetVideoAd(engine::GameObject& parent) override;
    BaseAd& GetInterstitialAd(engine::GameObject& parent) override;

protected:
    void Inject(engine::Resolver& resolver) override;
    void OnDestroy() override { init_ = {}; }

private:
    friend class VexaAd;
    void OnInitialized();

    engine::Task<> init_;
    engine::Instantiator instantiator_;  // the project's, for the ads
    // Engine services.
    engine::AdNetwork* network_ = nullptr;
    const engine::AppInfo* app_ = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
