/*
 * Keeps a collection of ads per kind and hands them out, asking for a replacement as each is
 * shown. Init starts the network, waits a fixed delay and calls OnInitialized, which builds the
 * collections and requests the first rewarded video. Until then Find returns null, so Request does
 * nothing and Show goes straight to onFailure.
 */
#include "game/economy/BaseAdProvider.h"

#include <string>
#include <utility>

#include "engine/ads/AdNetwork.h"
#include "engine/di/Resolver.h"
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
    // Covers a kind without a collection, an empty one, and a first entry whose ad object is gone.
    if (ads == nullptr || ads->empty() || !ads->front()) {
        if (onFailure)
            onFailure();
        return;
    }
    // The reference is to the ad itself, not to the list entry, so it stays valid when the entry
    // is erased and when Request grows the vector.
    BaseAd& ad = *ads->front();
    ads->erase(ads->begin());
    // Requested after the erase so that the ad being shown no longer counts: with two loaded, one
    // remains, which is below the limit, and another is made.
    Request(type);
    ad.Show(std::move(onSuccess), std::move(onFailure));
}

void TapsellPlusManager::Inject(engine::Resolver& resolver) {
    instantiator_ = resolver.GetInstantiator();
    network_ = &resolver.Resolve<engine::AdNetwork>();
    app_ = &resolver.Resolve<engine::AppInfo>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

namespace {

// A new ad of type Ad on an object of its own, injected through instantiator.
template <class Ad>
BaseAd& MakeAd(const engine::Instantiator& instantiator, engine::GameObject& parent,
               const char* name) {
    // Filled in by the builder below, which runs during Instantiate; this carries the typed
    // component out, since the builder itself returns the object.
    Ad* made = nullptr;
    instantiator.Instantiate(
        [&made, name](engine::GameObject& under) -> engine::GameObject& {
            engine::GameObject& object = under.CreateChild(name);
            made = &object.AddComponent<Ad>();
            return object;
        },
        parent);
    return *made;
}

}  // namespace

BaseAd& TapsellPlusManager::GetVideoAd(engine::GameObject& parent) {
    return MakeAd<TapsellPlusRewardedVideoAd>(instantiator_, parent, "RewardedVideo");
}

BaseAd& TapsellPlusManager::GetInterstitialAd(engine::GameObject& parent) {
    return MakeAd<TapsellPlusInterstitialAd>(instantiator_, parent, "Interstitial");
}

engine::Task<> TapsellPlusManager::Init() {
    engine::Log::Info("initializing ad");
    engine::AdNetwork* network = network_;
    // The callbacks hold the network pointer or nothing, not the manager, so a late answer does
    // not depend on this component. Consent is given once initialization has succeeded.
    network->Initialize(
        app_->adApplicationKey,
        [network] {
            engine::Log::Info("ad successfully initialized!");
            network->SetConsent(true);
        },
        [](const std::string& message) {
            engine::Log::Info("failed to load ad " + message + " ");
        });
    // Whatever the network reported, the collections are built.
    co_await scheduler_->Delay(kCollectionDelaySeconds, engine::TimeBase::Real);
    OnInitialized();
}

void TapsellPlusManager::OnInitialized() {
    IsInitialized = true;
    const VexaAd::Zones zones = VexaAd::ZonesOf(*app_);
    // Cleared first so that a repeated call does not leave two collections of one kind, of which
    // Find would return the older.
    AdCollections.clear();
    // With the index at -1, the first request takes zones.rewarded and the second
    // zones.rewardedPreload.
    AdCollections.push_back(
        {EAdType::RewardedVideo,
         {{}, {zones.rewarded, zones.rewardedPreload}, -1},
         [this](engine::GameObject& parent) -> BaseAd& { return GetVideoAd(parent); }});
    // This collection starts with no zone ids, and while that holds a request for it logs the
    // warning and makes no ad.
    AdCollections.push_back(
        {EAdType::Interstitial, {}, [this](engine::GameObject& parent) -> BaseAd& {
             return GetInterstitialAd(parent);
         }});
    Request(EAdType::RewardedVideo);
}

}  // namespace game
