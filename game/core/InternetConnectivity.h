#pragma once

#include <string_view>

namespace engine {
class Reachability;
}

namespace game {

class IMessagePopup;

// The check before an online action that a network is there at all; whether
// the game server answers is the caller's concern.
class InternetConnectivity {
public:
    static constexpr std::string_view NOT_CONNECTED_KEY = "NETWORKING_NOT_CONNECTED_TO_NET";

    // Both live for the run.
    InternetConnectivity(engine::Reachability& reachability, IMessagePopup& popupMessage)
        : reachability_(&reachability), popupMessage_(&popupMessage) {}

    // Without a network: raises NOT_CONNECTED_KEY, tells the player unless
    // isInBackground, and answers false.
    bool IsConnected(bool isInBackground);

private:
    engine::Reachability* reachability_;
    IMessagePopup* popupMessage_;
};

}  // namespace game
