/*
 * Requests a rewarded video for a zone and shows it once the network answers with a response id,
 * handing the outcome to the caller's two actions. The show methods differ only in the zone, the
 * response log line and whether there are actions to run; they all end in Request. Inject must run
 * first: Start needs the instantiator, and the show methods need the network and the settings.
 */
#include "game/economy/VexaAd.h"

#include <utility>

#include "engine/ads/AdNetwork.h"
#include "engine/di/Resolver.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Log.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/economy/BaseAdProvider.h"

namespace game {
namespace {

std::string ZoneNamed(const engine::AppInfo& settings, const char* name) {
    const auto it = settings.adZones.find(name);
    if (it != settings.adZones.end())
        return it->second;
    engine::Log::Warning(std::string("VexaAd: the build settings have no ad zone '") + name + "'");
    return {};
}

}  // namespace

VexaAd::Zones VexaAd::ZonesOf(const engine::AppInfo& settings) {
    // The order must match the fields of Zones. All four are strings, so swapping two would still
    // compile and send requests to the wrong zone. Each call looks up all four names, so a missing
    // one warns again on every show, even when another zone is wanted.
    return {ZoneNamed(settings, kRewardedZone), ZoneNamed(settings, kRewardedPreloadZone),
            ZoneNamed(settings, kBetweenLevelsZone), ZoneNamed(settings, kSecondPacingZone)};
}

void VexaAd::Inject(engine::Resolver& resolver) {
    instantiator_ = resolver.GetInstantiator();
    network_ = &resolver.Resolve<engine::AdNetwork>();
    app_ = &resolver.Resolve<engine::AppInfo>();
}

void VexaAd::Start() {
    // Carries the new component out of the callback, which returns only its object. The callback
    // has to run before Instantiate returns, because made is read right after it.
    TapsellPlusManager* made = nullptr;
    instantiator_.Instantiate(
        [&made](engine::GameObject& parent) -> engine::GameObject& {
            engine::GameObject& object = parent.CreateChild("TapsellPlusManager");
            made = &object.AddComponent<TapsellPlusManager>();
            return object;
        },
        GetGameObject());
    provider_ = made;
    // Init's result is kept on the provider; Start does not wait for it.
    provider_->init_ = provider_->Init();
}

void VexaAd::Show(EAdType, std::function<void()> onSuccess, std::function<void()> onFail) {
    Request(ZonesOf(*app_).rewarded, true, std::move(onSuccess), std::move(onFail));
}

void VexaAd::ShowBetweenOfflineLevels() {
    Request(ZonesOf(*app_).betweenLevels, true, nullptr, nullptr);
}

void VexaAd::ShowBanner() {
    Request(ZonesOf(*app_).secondPacing, false, nullptr, nullptr);
}

// The callbacks hold no reference to this component: they come from the network,
// which outlives it, and run only the caller's actions and log lines.
void VexaAd::Request(const std::string& zone, bool logResponse, std::function<void()> onSuccess,
                     std::function<void()> onFail) {
    // A local copy, so that the callbacks capture the pointer itself. Naming network_ inside them
    // would capture this component instead.
    engine::AdNetwork* network = network_;
    network->RequestRewardedVideo(
        zone,
        [network, logResponse, onSuccess, onFail](const std::string& responseId,
                                                  const std::string&) {
            if (logResponse)
                engine::Log::Info("on response " + responseId);
            // The four handlers are told apart by position: open, reward, close, error.
            network->ShowRewardedVideo(
                responseId,
                {[](const std::string& zoneId) { engine::Log::Info("onOpenAd " + zoneId); },
                 [onSuccess](const std::string& zoneId) {
                     // The pacing videos pass no actions, and calling an empty std::function
                     // throws, hence the check here and before onFail.
                     if (onSuccess)
                         onSuccess();
                     engine::Log::Info("onReward " + zoneId);
                 },
                 [](const std::string& zoneId) { engine::Log::Info("onCloseAd " + zoneId); },
                 [onFail](const std::string& message) {
                     if (onFail)
                         onFail();
                     engine::Log::Info("onError " + message);
                 }});
        },
        [onFail](const std::string& message) {
            // onFail is held by both error handlers, since a video can fail at the request or
            // later at the show.
            if (onFail)
                onFail();
            engine::Log::Info("Error " + message);
        });
}

}  // namespace game
