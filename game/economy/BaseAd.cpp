/*
 * Carries an ad from request to disposal. A collection makes the ad and asks it to load; the
 * network's answer either stores the handle that Show needs or discards the ad. Showing it fires
 * the opening event, and closing it fires the closed event and then discards it. Callbacks reach
 * the ad through weak handles, while the collection is reached through a plain pointer set in
 * Request.
 */
#include "game/economy/BaseAd.h"

#include <algorithm>

#include "engine/ads/AdNetwork.h"
#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/core/Observer/VexaObserver.h"

namespace game {
namespace {

void FireOpening(const std::string&) {
    Observer::VexaObserver::Fire(Ads::Consts::EVENT_NAME_ON_AD_OPENING);
}

// Both kinds of ad keep the network's handle once it answers.
template <class Ad>
engine::AdNetwork::Response MarkLoaded(engine::Ref<Ad> self) {
    return [self](const std::string& response, const std::string&) {
        if (auto* ad = self.Get()) {
            ad->responseId = response;
            ad->isLoaded = true;
        }
    };
}

}  // namespace

void BaseAd::Inject(engine::Resolver& resolver) {
    network_ = &resolver.Resolve<engine::AdNetwork>();
}

// Works for an ad still listed and for one the provider has already taken out to show; in the
// second case Remove finds no match and changes nothing.
void BaseAd::Discard() {
    if (_typeCollection != nullptr)
        _typeCollection->Remove(*this);
    GetGameObject().Destroy();
}

// The network's callbacks may come after the ad is gone; each holds a weak handle.

std::function<void(const std::string&)> BaseAd::DiscardCallback() {
    return [self = engine::Ref<BaseAd>(this)](const std::string&) {
        if (auto* ad = self.Get())
            ad->Discard();
    };
}

std::function<void(const std::string&)> BaseAd::CloseCallback() {
    return [self = engine::Ref<BaseAd>(this)](const std::string&) {
        // Fired outside the test of the handle, so listeners hear of the close even if the ad
        // object is already gone.
        Observer::VexaObserver::Fire(Ads::Consts::EVENT_NAME_ON_AD_CLOSED);
        if (auto* ad = self.Get())
            ad->Discard();
    };
}

void BaseAdTypeCollection::Request(engine::GameObject& parent, EAdType type,
                                   const std::function<BaseAd&(engine::GameObject&)>& make) {
    // Ads still loading are not counted, and a handle whose ad is gone counts as not loaded.
    const auto loaded = std::count_if(
        Ads.begin(), Ads.end(), [](const engine::Ref<BaseAd>& ad) { return ad && ad->isLoaded; });
    if (loaded >= 2)
        return;
    if (Rsas.empty()) {
        engine::Log::Warning("BaseAdTypeCollection: no zone ids for " +
                             std::string(ToString(type)) + " ads");
        return;
    }
    BaseAd& ad = make(parent);
    ad.GetGameObject().SetName(std::string(ToString(type)));
    // The pointer and the list entry are set before the load is requested, so that a failure
    // callback finds a collection to remove the ad from.
    ad._typeCollection = this;
    Ads.emplace_back(ad);
    // Starting from -1, two zone ids give the indexes 0, 1, 0, 1. The empty list was turned away
    // above, so the modulus is never zero.
    currentRsaIndex = (currentRsaIndex + 1) % static_cast<std::int32_t>(Rsas.size());
    ad.RequestToLoad(Rsas[static_cast<std::size_t>(currentRsaIndex)]);
}

void BaseAdTypeCollection::Remove(const BaseAd& ad) {
    // Compares addresses without going through the ad, and passing one that is not listed is
    // harmless.
    std::erase_if(Ads, [&](const engine::Ref<BaseAd>& held) { return held.Raw() == &ad; });
}

void TapsellPlusRewardedVideoAd::RequestToLoad(std::string adId) {
    Network().RequestRewardedVideo(adId, MarkLoaded(engine::Ref<TapsellPlusRewardedVideoAd>(this)),
                                   DiscardCallback());
}

void TapsellPlusRewardedVideoAd::Show(std::function<void()> onSuccess, std::function<void()>) {
    // onSuccess hangs on its own callback, separate from the close, so closing the video does not
    // by itself call it.
    Network().ShowRewardedVideo(responseId, {FireOpening,
                                             [onSuccess](const std::string&) {
                                                 if (onSuccess)
                                                     onSuccess();
                                             },
                                             CloseCallback(), DiscardCallback()});
}

void TapsellPlusInterstitialAd::RequestToLoad(std::string adId) {
    Network().RequestInterstitial(adId, MarkLoaded(engine::Ref<TapsellPlusInterstitialAd>(this)),
                                  DiscardCallback());
}

void TapsellPlusInterstitialAd::Show(std::function<void()>, std::function<void()>) {
    Network().ShowInterstitial(responseId, {FireOpening, CloseCallback(), DiscardCallback()});
}

}  // namespace game
