#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/economy/EAdType.h"

namespace engine {
class AdNetwork;
}

namespace game {

class BaseAdTypeCollection;

// One ad of the preload layer, on an object of its own under its provider.
class BaseAd : public engine::Component, public engine::Injectable {
public:
    bool isLoaded = false;
    // The collection it belongs to, held by the provider above it.
    BaseAdTypeCollection* _typeCollection = nullptr;

    virtual void Show(std::function<void()> onSuccess, std::function<void()> onFailure) = 0;
    virtual void RequestToLoad(std::string adId) = 0;

protected:
    void Inject(engine::Resolver& resolver) override;
    engine::AdNetwork& Network() const { return *network_; }
    // Leaves the collection and destroys its object.
    void Discard();
    // Network callbacks that outlive the ad safely: one discards it, the other also
    // announces the ad closed first.
    std::function<void(const std::string&)> DiscardCallback();
    std::function<void(const std::string&)> CloseCallback();

private:
    engine::AdNetwork* network_ = nullptr;  // engine service
};

// The ads of one kind: those requested, and the zone ids taken in turn.
class BaseAdTypeCollection {
public:
    std::vector<engine::Ref<BaseAd>> Ads;
    std::vector<std::string> Rsas;
    std::int32_t currentRsaIndex = -1;

    // Unless two ads are loaded already: makes one more through make, under parent, and
    // asks it to load the next zone id.
    void Request(engine::GameObject& parent, EAdType type,
                 const std::function<BaseAd&(engine::GameObject& parent)>& make);
    void Remove(const BaseAd& ad);
};

// A kind of ad with its collection and the factory of its ads.
struct AdType {
    EAdType Type;
    BaseAdTypeCollection TypeCollection;
    std::function<BaseAd&(engine::GameObject& parent)> GetAdFunc;
};

// A rewarded video of the network; responseId is the network's handle once loaded.
class TapsellPlusRewardedVideoAd final : public BaseAd {
public:
    std::string responseId;
    void Show(std::function<void()> onSuccess, std::function<void()> onFailure) override;
    void RequestToLoad(std::string adId) override;
};

class TapsellPlusInterstitialAd final : public BaseAd {
public:
    std::string responseId;
    void Show(std::function<void()> onSuccess, std::function<void()> onFailure) override;
    void RequestToLoad(std::string adId) override;
};

}  // namespace game
