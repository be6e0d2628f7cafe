#include "game/economy/BaseAdProvider.h"

#include <string>
#include <utility>

#include "engine/ads/AdNetwork.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Log.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/economy/VexaAd.h"

namespace game {

AdType* BaseAdProvider::Find(EAdType type) {
    for (AdType& adType : AdCollections) {
        if (adType.Type == type)
            return &adType;
    }
    return nullptr;
}

void BaseAdProvider::Request(EAdType type) {
    if (AdType* adType = Find(type))
        adType->TypeCollection.Request(GetGameObject(), type, adType->GetAdFunc);
}

void BaseAdProvider::Show(EAdType type, std::function<void()> onSuccess,
                          std::function<void()> onFailure) {
    AdType* adType = Find(type);
    std::vector<engine::Ref<BaseAd>>* ads = adType ? &adType->TypeCollection.Ads : nullptr;
    if (ads == nullptr || ads->empty() || !ads->front()) {
        if (onFailure)
            onFailure();
        return;
    }
    BaseAd& ad = *ads->front();
    ads->erase(ads->begin());
    Request(type);
    ad.Show(std::move(onSuccess), std::move(onFailure));
}

BaseAd& TapsellPlusManager::GetVideoAd(engine::GameObject& parent) {
    return parent.CreateChild("RewardedVideo").AddComponent<TapsellPlusRewardedVideoAd>();
}

BaseAd& TapsellPlusManager::GetInterstitialAd(engine::GameObject& parent) {
    return parent.CreateChild("Interstitial").AddComponent<TapsellPlusInterstitialAd>();
}

engine::Task<> TapsellPlusManager::Init() {
    engine::Runtime& runtime = GetRuntime();
    engine::Log::Info("initializing ad");
    if (auto* network = runtime.Services().TryGet<engine::AdNetwork>()) {
        const std::string key = runtime.Services().Get<engine::AppInfo>().adApplicationKey;
        network->Initialize(
            key,
            [network] {
                engine::Log::Info("ad successfully initialized!");
                network->SetConsent(true);
            },
            [](const std::string& message) {
                engine::Log::Info("failed to load ad " + message + " ");
            });
    } else {
        engine::Log::Warning("TapsellPlusManager: there is no ad network");
    }
    // Whatever the network reported, the collections are built.
    auto& scheduler = runtime.Services().Get<engine::TaskScheduler>();
    co_await scheduler.Delay(kCollectionDelaySeconds, engine::TimeBase::Real);
    OnInitialized();
}

void TapsellPlusManager::OnInitialized() {
    IsInitialized = true;
    const VexaAd::Zones zones = VexaAd::ZonesOf(GetRuntime());
    AdCollections.clear();
    AdCollections.push_back(
        {EAdType::RewardedVideo,
         {{}, {zones.rewarded, zones.rewardedPreload}, -1},
         [this](engine::GameObject& parent) -> BaseAd& { return GetVideoAd(parent); }});
    AdCollections.push_back(
        {EAdType::Interstitial, {}, [this](engine::GameObject& parent) -> BaseAd& {
             return GetInterstitialAd(parent);
         }});
    Request(EAdType::RewardedVideo);
}

}  // namespace game
