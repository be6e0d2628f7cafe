/*
 * Plays scripted ad outcomes on a test runtime and compares the callbacks heard, in order, with an
 * expected list. The parameterised test requests a video, shows it from inside the response
 * callback and steps frames until the video must be over. Initialization has a test of its own,
 * with an empty key and a filled one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

using Outcome = SimulatedAdNetwork::Outcome;

struct Case {
    const char* name;
    Outcome outcome;
    std::vector<std::string> expected;
};

class AdOutcomeTest : public ::testing::TestWithParam<Case> {};

// Requests, shows and records what the game would hear.
TEST_P(AdOutcomeTest, CallbacksFollowTheScript) {
    // Declared before the runtime so that it is destroyed after it: the callbacks hold a reference
    // to this list.
    std::vector<std::string> heard;
    testing::TestRuntime test;
    SimulatedAdNetwork& ads = SimulatedAdNetwork::Install(test.runtime(), 2.0f);
    ads.Script({GetParam().outcome});
    ads.RequestRewardedVideo("zone-1", [&](const std::string& id, const std::string&) {
        heard.push_back("response");
        ads.ShowRewardedVideo(id, {[&](const std::string&) { heard.push_back("opened"); },
                                   [&](const std::string&) { heard.push_back("rewarded"); },
                                   [&](const std::string&) { heard.push_back("closed"); },
                                   [&](const std::string& m) { heard.push_back("error: " + m); }});
    }, [&](const std::string& m) { heard.push_back("request error: " + m); });
    EXPECT_TRUE(heard.empty());  // never in the calling frame
    test.StepFrames(3);
    // Three frames are enough for the response and the opening, but the two-second video is still
    // running. The two failing outcomes never open a video, so they skip these checks.
    if (GetParam().outcome == Outcome::Watched || GetParam().outcome == Outcome::ClosedEarly) {
        ASSERT_NE(ads.CurrentVideo(), nullptr);
        EXPECT_EQ(ads.CurrentVideo()->zoneId, "zone-1");
    }
    test.StepFrames(130);  // a little over the two seconds of video
    EXPECT_EQ(ads.CurrentVideo(), nullptr);
    EXPECT_EQ(heard, GetParam().expected);
}

// The last argument names the instances after their case, so the names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdOutcomeTest,
    ::testing::Values(Case{"Watched", Outcome::Watched, {"response", "opened", "rewarded", "closed"}},
                      Case{"ClosedEarly", Outcome::ClosedEarly, {"response", "opened", "closed"}},
                      Case{"ShowFails", Outcome::ShowFails, {"response", "error: the ad could not be shown"}},
                      Case{"RequestFails", Outcome::RequestFails, {"request error: no ad available"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimulatedAdNetworkTest, InitializationNeedsAKeyAndCanBeMadeToFail) {
    testing::TestRuntime test;
    SimulatedAdNetwork& ads = SimulatedAdNetwork::Install(test.runtime(), 0);
    std::vector<std::string> heard;
    // Both calls are made before the single step, so the expected list also fixes that their
    // answers arrive in call order.
    ads.Initialize("", [&] { heard.push_back("ok"); }, [&](const std::string& m) { heard.push_back(m); });
    ads.Initialize("key", [&] { heard.push_back("ok"); }, [&](const std::string& m) { heard.push_back(m); });
    test.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"no application key", "ok"}));
}

}  // namespace
}  // namespace engine
