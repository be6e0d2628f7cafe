#pragma once

#include <string_view>

namespace game {

// Kinds of ad.
enum class EAdType : int {
    Interstitial = 0,
    RewardedInterstitial = 1,
    RewardedVideo = 2,
    Banner = 3,
    Native = 4,
};

// The member's name ("RewardedVideo"); empty for a value outside the enumeration.
constexpr std::string_view ToString(EAdType type) {
    switch (type) {
        case EAdType::Interstitial:
            return "Interstitial";
        case EAdType::RewardedInterstitial:
            return "RewardedInterstitial";
        case EAdType::RewardedVideo:
            return "RewardedVideo";
        case EAdType::Banner:
            return "Banner";
        case EAdType::Native:
            return "Native";
    }
    return {};
}

namespace Ads {

// Event-bus keys of the ad module; the preloaded ads fire the opening and closed keys.
struct Consts {
    static constexpr std::string_view EVENT_NAME_ON_AD_OPENING = "VexaAd_OnAdOpening";
    static constexpr std::string_view EVENT_NAME_ON_AD_FAILED_TO_SHOW = "VexaAd_OnAdFailedToShow";
    static constexpr std::string_view EVENT_NAME_ON_USER_EARNED_REWARD =
        "VexaAd_OnUserEarnedReward";
    static constexpr std::string_view EVENT_NAME_ON_AD_CLOSED = "VexaAd_OnAdClosed";
};

}  // namespace Ads
}  // namespace game
