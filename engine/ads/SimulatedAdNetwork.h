#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"

namespace engine {

class Runtime;

// An ad network that lives on this machine: no traffic, no keys checked. A
// shown video runs for `videoSeconds` of real time (a full-screen view can
// read CurrentVideo() to draw it with its countdown), then reports. What each
// request and show does is scripted; by default every video is watched.
class SimulatedAdNetwork final : public AdNetwork {
public:
    enum class Outcome {
        Watched,      // opened, rewarded, closed
        ClosedEarly,  // opened, closed: no reward
        ShowFails,    // show error
        RequestFails, // request error
    };

    struct Video {
        std::string zoneId;
        float remainingSeconds = 0;
        bool rewarded = false;
    };

    static SimulatedAdNetwork& Install(Runtime& runtime, float videoSeconds);
    explicit SimulatedAdNetwork(float videoSeconds) : videoSeconds_(videoSeconds) {}

    // Outcomes for the next ads, in order; after they run out every ad is watched.
    void Script(std::vector<Outcome> outcomes);
    void SetInitializationFails(std::string message) { initFailure_ = std::move(message); }
    void SetVideoSeconds(float seconds) { videoSeconds_ = seconds; }

    // Advances pending callbacks and the video on screen.
    void Tick(float unscaledDeltaTime);
    const Video* CurrentVideo() const { return showing_ ? &video_ : nullptr; }
    // A callback is due or a video plays: frames are needed.
    bool IsBusy() const { return showing_ || !pending_.empty(); }
    bool ConsentGranted() const { return consent_; }
    // What the game asked for, e.g. "request rewarded zone-1", for tests.
    const std::vector<std::string>& Calls() const { return calls_; }

    void Initialize(const std::string& applicationKey, Done onSuccess, Failed onFailure) override;
    void SetConsent(bool granted) override { consent_ = granted; }
    void RequestRewardedVideo(const std::string& zoneId, Response onResponse, Failed onError) override;
    void RequestInterstitial(const std::string& zoneId, Response onResponse, Failed onError) override;
    void ShowRewardedVideo(const std::string& responseId, RewardedCallbacks callbacks) override;
    void ShowInterstitial(const std::string& responseId, InterstitialCallbacks callbacks) override;

private:
    struct Loaded {
        std::string zoneId;
        Outcome outcome;
    };

    Outcome NextOutcome();
    void Later(std::function<void()> action) { pending_.push_back(std::move(action)); }
    void Request(const char* kind, const std::string& zoneId, Response onResponse, Failed onError);
    void Show(const std::string& responseId, RewardedCallbacks callbacks);

    float videoSeconds_;
    std::deque<Outcome> script_;
    std::string initFailure_;
    bool consent_ = false;
    std::vector<std::function<void()>> pending_;
    std::map<std::string, Loaded> loaded_;
    int nextResponse_ = 1;
    bool showing_ = false;
    Video video_;
    Outcome showingOutcome_ = Outcome::Watched;
    RewardedCallbacks showingCallbacks_;
    std::vector<std::string> calls_;
};

}  // namespace engine
