/*
 * Checks that the connection answer follows the network state, and that a lost connection raises
 * an event and, in the foreground, a popup. Each case sets the reachability, asks once, and
 * compares the answer, the recorded popups and the number of events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/IMessagePopup.h"
#include "game/core/ImgAssetName.h"
#include "game/core/InternetConnectivity.h"
#include "game/core/Mechanism.h"
#include "game/core/UserMessages.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game {
namespace {

// Stores each popup as "image: message", the format the expected text below is built in, so one
// comparison covers both parts.
struct RecordingPopup : IMessagePopup {
    std::vector<std::string> shown;
    void ShowMessage(std::string_view msg, std::string_view imgName) override {
        shown.push_back(std::string(imgName) + ": " + std::string(msg));
    }
};

TEST(InternetConnectivityTest, AnswersFromTheNetworkAndTellsThePlayerInTheForeground) {
    const std::string disconnected = std::string(ImgAssetName::Disconnect) + ": " +
                                     std::string(UserMessages::DISCONNECTED_FROM_INTERNET);
    const struct {
        engine::NetworkReachability network;
        bool isInBackground;
        bool connected;
        std::vector<std::string> shown;
    } cases[] = {
        {engine::NetworkReachability::ViaLocalArea, false, true, {}},
        {engine::NetworkReachability::ViaCarrier, false, true, {}},
        {engine::NetworkReachability::NotReachable, false, false, {disconnected}},
        {engine::NetworkReachability::NotReachable, true, false, {}},
    };
    for (const auto& c : cases) {
        // A new runtime per case brings a fresh event bus, so listeners from earlier cases can't
        // add to the count.
        testing::CoreTestRuntime core;
        int raised = 0;
        Mechanism::Ins().Listen(InternetConnectivity::NOT_CONNECTED_KEY,
                                EventHandler::Bound(core, "count", [&raised] { ++raised; }), 0,
                                false, false);
        core.test.reachability().Set(c.network);
        RecordingPopup popup;
        InternetConnectivity connectivity(core.test.reachability(), popup);
        EXPECT_EQ(connectivity.IsConnected(c.isInBackground), c.connected);
        EXPECT_EQ(popup.shown, c.shown);
        // Being in the background silences the popup but not the event: the last case expects no
        // message and still one event.
        EXPECT_EQ(raised, c.connected ? 0 : 1);
    }
}

}  // namespace
}  // namespace game
