/*
 * Stands in for an ad network within the process: calls queue their answers in pending_, and Tick
 * delivers them and runs the video's countdown. A request draws an outcome from the script and
 * stores it with the loaded ad under a new response id; a show takes the ad out by that id and
 * acts the outcome out. The video on screen lives in showing_, video_, showingOutcome_ and
 * showingCallbacks_. No answer arrives unless Tick keeps being called, which Install arranges.
 */
#include "engine/ads/SimulatedAdNetwork.h"

#include <limits>
#include <memory>

#include "engine/runtime/Guard.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// One object is registered under both the interface and its own type, so the game and the tests
// reach the same state. The lambdas and the returned reference own nothing: they rely on the
// services keeping the network alive.
SimulatedAdNetwork& SimulatedAdNetwork::Install(Runtime& runtime, float videoSeconds) {
    auto network = std::make_shared<SimulatedAdNetwork>(videoSeconds);
    SimulatedAdNetwork& ref = *network;
    runtime.Services().Add<AdNetwork>(network);
    runtime.Services().Add<SimulatedAdNetwork>(network);
    runtime.AddPhaseHandler(FramePhase::Animation, [&runtime, &ref] {
        ref.Tick(static_cast<float>(runtime.Time().unscaledDeltaTime));
    });
    // Zero while a callback or video is pending asks for frames at once; infinity means the
    // network itself needs none.
    runtime.AddIdleQuery(
        [&ref] { return ref.IsBusy() ? 0.0 : std::numeric_limits<double>::infinity(); });
    return ref;
}

void SimulatedAdNetwork::Script(std::vector<Outcome> outcomes) {
    script_.insert(script_.end(), outcomes.begin(), outcomes.end());
}

SimulatedAdNetwork::Outcome SimulatedAdNetwork::NextOutcome() {
    if (script_.empty()) return Outcome::Watched;
    const Outcome next = script_.front();
    script_.pop_front();
    return next;
}

void SimulatedAdNetwork::Tick(float unscaledDeltaTime) {
    std::vector<std::function<void()>> due;
    // Swapping first means a callback that queues another action adds it to the emptied list, so
    // that action waits for the next Tick instead of changing the list being walked.
    due.swap(pending_);
    for (auto& action : due) Guarded("ad network callback", action);

    if (!showing_) return;
    // A video opened by the loop above already loses this frame's time: 5 seconds with a 0.1 delta
    // leaves 4.9 after its first Tick.
    video_.remainingSeconds -= unscaledDeltaTime;
    if (video_.remainingSeconds > 0) return;
    // Cleared before the callbacks run, so a closed handler can show the next ad without getting
    // "another ad is showing".
    showing_ = false;
    const std::string zone = video_.zoneId;
    const RewardedCallbacks callbacks = std::move(showingCallbacks_);
    // The reward comes before the close, as real networks report it.
    if (showingOutcome_ == Outcome::Watched && callbacks.rewarded) {
        Guarded("ad rewarded callback", [&] { callbacks.rewarded(zone); });
    }
    if (callbacks.closed) Guarded("ad closed callback", [&] { callbacks.closed(zone); });
}

void SimulatedAdNetwork::Initialize(const std::string& applicationKey, Done onSuccess, Failed onFailure) {
    calls_.push_back("initialize");
    // Success or failure is settled at the call, not at delivery. A scripted failure message takes
    // precedence over the one for an empty key.
    const bool fails = !initFailure_.empty() || applicationKey.empty();
    const std::string message = initFailure_.empty() ? "no application key" : initFailure_;
    Later([fails, message, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        if (fails) {
            if (onFailure) onFailure(message);
        } else if (onSuccess) {
            onSuccess();
        }
    });
}

void SimulatedAdNetwork::Request(const char* kind, const std::string& zoneId, Response onResponse, Failed onError) {
    calls_.push_back(std::string("request ") + kind + " " + zoneId);
    // Each request uses up one scripted outcome, including those that only matter at show time.
    // With RequestFails then ClosedEarly scripted, the first request errors and the second gets
    // "response-1", which closes without a reward.
    const Outcome outcome = NextOutcome();
    if (outcome == Outcome::RequestFails) {
        Later([onError = std::move(onError)] {
            if (onError) onError("no ad available");
        });
        return;
    }
    const std::string responseId = "response-" + std::to_string(nextResponse_++);
    loaded_[responseId] = {zoneId, outcome};
    Later([responseId, zoneId, onResponse = std::move(onResponse)] {
        if (onResponse) onResponse(responseId, zoneId);
    });
}

void SimulatedAdNetwork::RequestRewardedVideo(const std::string& zoneId, Response onResponse, Failed onError) {
    Request("rewarded", zoneId, std::move(onResponse), std::move(onError));
}

void SimulatedAdNetwork::RequestInterstitial(const std::string& zoneId, Response onResponse, Failed onError) {
    Request("interstitial", zoneId, std::move(onResponse), std::move(onError));
}

void SimulatedAdNetwork::Show(const std::string& responseId, RewardedCallbacks callbacks) {
    calls_.push_back("show " + responseId);
    const auto it = loaded_.find(responseId);
    // A show refused because another is running leaves its ad in loaded_, so the same id can be
    // tried again later.
    if (it == loaded_.end() || showing_) {
        const std::string message = showing_ ? "another ad is showing" : "unknown response id";
        Later([message, error = std::move(callbacks.error)] {
            if (error) error(message);
        });
        return;
    }
    const Loaded ad = it->second;
    // A response id is good for one show, even one that fails; using it again reports an unknown
    // id.
    loaded_.erase(it);
    if (ad.outcome == Outcome::ShowFails) {
        Later([error = std::move(callbacks.error)] {
            if (error) error("the ad could not be shown");
        });
        return;
    }
    // The length is read when the ad opens, so a SetVideoSeconds call made before the next Tick
    // still counts.
    Later([this, ad, callbacks = std::move(callbacks)]() mutable {
        showing_ = true;
        video_ = {ad.zoneId, videoSeconds_, ad.outcome == Outcome::Watched};
        showingOutcome_ = ad.outcome;
        if (callbacks.opened) callbacks.opened(ad.zoneId);
        showingCallbacks_ = std::move(callbacks);
    });
}

void SimulatedAdNetwork::ShowRewardedVideo(const std::string& responseId, RewardedCallbacks callbacks) {
    Show(responseId, std::move(callbacks));
}

void SimulatedAdNetwork::ShowInterstitial(const std::string& responseId, InterstitialCallbacks callbacks) {
    // An interstitial has no reward callback, so the null in that place makes a watched one report
    // only opened and closed.
    Show(responseId, {std::move(callbacks.opened), nullptr, std::move(callbacks.closed), std::move(callbacks.error)});
}

}  // namespace engine
