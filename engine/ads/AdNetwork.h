#pragma once

#include <functional>
#include <string>

namespace engine {

// The shape of a rewarded-video ad network's SDK. Every callback arrives on
// the main thread, in a later frame than the call that caused it.
class AdNetwork {
public:
    using Done = std::function<void()>;
    using Failed = std::function<void(const std::string& message)>;
    using Response = std::function<void(const std::string& responseId, const std::string& zoneId)>;
    using ZoneEvent = std::function<void(const std::string& zoneId)>;

    struct RewardedCallbacks {
        ZoneEvent opened;
        ZoneEvent rewarded;
        ZoneEvent closed;
        Failed error;
    };
    struct InterstitialCallbacks {
        ZoneEvent opened;
        ZoneEvent closed;
        Failed error;
    };

    virtual ~AdNetwork() = default;
    virtual void Initialize(const std::string& applicationKey, Done onSuccess, Failed onFailure) = 0;
    virtual void SetConsent(bool granted) = 0;
    virtual void RequestRewardedVideo(const std::string& zoneId, Response onResponse, Failed onError) = 0;
    virtual void RequestInterstitial(const std::string& zoneId, Response onResponse, Failed onError) = 0;
    virtual void ShowRewardedVideo(const std::string& responseId, RewardedCallbacks callbacks) = 0;
    virtual void ShowInterstitial(const std::string& responseId, InterstitialCallbacks callbacks) = 0;
};

}  // namespace engine
