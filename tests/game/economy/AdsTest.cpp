/*
 * Drives the rewarded videos and the daily free-coin allowance with a simulated ad network and a
 * local clock that the tests set. With an application key, AdRig followed by Settle leaves the
 * provider started, one video loaded and two calls recorded. A test then scripts an outcome, asks
 * for a video and steps frames, because results arrive through callbacks in later frames, and
 * compares the network's calls and the info log. The free-coin tests seed stored rows and the
 * clock before start-up, then read the counter and what it saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Log.h"
#include "game/core/EventNames.h"
#include "game/core/Mechanism.h"
#include "game/economy/BaseAdProvider.h"
#include "game/economy/FreeCoinAdCounter.h"
#include "game/economy/VexaAd.h"
#include "game/persistence/CPrefsManager.h"
#include "tests/game/economy/EconomyTestRuntime.h"

namespace game {
namespace {

using Outcome = engine::SimulatedAdNetwork::Outcome;

// A started game with the scripted ad network, zone ids "zone-1" to "zone-4" and the
// facade on the container's root.
struct AdRig {
    testing::EconomyTestRuntime rig;
    engine::SimulatedAdNetwork* network = nullptr;
    VexaAd* ad = nullptr;

    // The order matters: the network and the zone settings have to be in place before Install,
    // because VexaAd is bound as eager and is created during it. An empty key stands for an app
    // that was never given one.
    explicit AdRig(std::string applicationKey = "key") {
        network = rig.runtime.Services().TryGet<engine::SimulatedAdNetwork>();
        // Reuses a simulated network the runtime may already hold, so that scripts and recorded
        // calls go to the same object the game uses.
        if (network == nullptr)
            network = &engine::SimulatedAdNetwork::Install(rig.runtime, 0);
        auto& settings = rig.runtime.Services().Get<engine::AppInfo>();
        settings.adApplicationKey = std::move(applicationKey);
        settings.adZones = {{"rewarded", "zone-1"},
                            {"rewarded-preload", "zone-2"},
                            {"between-levels", "zone-3"},
                            {"second-pacing", "zone-4"}};
        rig.Install(
            [](engine::Container& c) { c.Bind<VexaAd>().FromNewComponentOnRoot().Eager(); });
        ad = &rig.Container().Resolve<VexaAd>();
    }
    // Past the provider's start-up and its preload.
    void Settle() {
        // The extra 0.1 second carries the clock beyond the provider's delay instead of stopping
        // right on it; the frames after it let the preload request finish.
        rig.test.Advance(TapsellPlusManager::kCollectionDelaySeconds + 0.1);
        rig.test.StepFrames(3);
    }
    // The info lines, less the database's.
    std::vector<std::string> Infos() const {
        // The database writes info lines of its own. Dropping lines that mention it in any of
        // three spellings lets the tests compare the whole remaining log for equality.
        std::vector<std::string> lines;
        for (const engine::LogLine& line : rig.test.log().Lines()) {
            const bool database = line.text.find("DB") != std::string::npos ||
                                  line.text.find("Database") != std::string::npos ||
                                  line.text.find("DATABASE") != std::string::npos;
            if (line.level == engine::LogLevel::Info && !database)
                lines.push_back(line.text);
        }
        return lines;
    }
};

TEST(VexaAd, StartUpInitialisesTheNetworkThenPreloadsOneRewardedVideoASecondLater) {
    AdRig rig;
    // Two frames are far short of the collection delay: the provider exists and consent has been
    // given, yet IsInitialized is still false.
    rig.rig.test.StepFrames(2);
    EXPECT_TRUE(rig.network->ConsentGranted());
    TapsellPlusManager* provider = rig.ad->Provider();
    ASSERT_NE(provider, nullptr);
    EXPECT_FALSE(provider->IsInitialized);
    rig.Settle();
    EXPECT_TRUE(provider->IsInitialized);
    EXPECT_EQ(rig.network->Calls(),
              (std::vector<std::string>{"initialize", "request rewarded zone-1"}));
    EXPECT_EQ(rig.Infos(),
              (std::vector<std::string>{"initializing ad", "ad successfully initialized!"}));

    // Zones are taken in turn; a failed request drops its ad; two loaded ads are enough.
    const auto& ads = provider->AdCollections.front().TypeCollection.Ads;
    ASSERT_EQ(provider->AdCollections.front().Type, EAdType::RewardedVideo);
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads.front()->GetGameObject().Name(), "RewardedVideo");
    // The script holds a single outcome. It is spent on the zone-2 request, so the list stays at
    // one ad; the next request wraps round to zone-1, succeeds and makes two.
    rig.network->Script({Outcome::RequestFails});
    provider->Request(EAdType::RewardedVideo);
    rig.rig.test.StepFrames(2);
    EXPECT_EQ(ads.size(), 1u);
    provider->Request(EAdType::RewardedVideo);
    rig.rig.test.StepFrames(2);
    // With two ads already loaded this request never reaches the network, which is why the call
    // list below ends after the second zone-1 request.
    provider->Request(EAdType::RewardedVideo);
    rig.rig.test.StepFrames(2);
    EXPECT_EQ(ads.size(), 2u);
    EXPECT_EQ(rig.network->Calls(),
              (std::vector<std::string>{"initialize", "request rewarded zone-1",
                                        "request rewarded zone-2", "request rewarded zone-1"}));
    // The interstitial collection has no zones and never requests.
    provider->Request(EAdType::Interstitial);
    // Still four calls: the initialisation and three requests.
    EXPECT_EQ(rig.network->Calls().size(), 4u);
}

TEST(VexaAd, WithoutAnApplicationKeyTheFailureIsLoggedAndTheLayerIsStillBuilt) {
    AdRig rig("");
    rig.Settle();
    EXPECT_FALSE(rig.network->ConsentGranted());
    // IsInitialized says that the ad collections were built, not that the network accepted the
    // app: it turns true here although consent was never given.
    EXPECT_TRUE(rig.ad->Provider()->IsInitialized);
    EXPECT_EQ(rig.Infos(), (std::vector<std::string>{"initializing ad",
                                                     "failed to load ad no application key "}));
}

TEST(VexaAd, ShowReportsTheRewardTheFailuresAndNothingForAVideoClosedEarly) {
    // Each case gives the scripted outcome, the type passed to Show, and the callbacks and log
    // lines expected. The first two cases differ only in the type and expect the same lines, so
    // the type does not change the zone. A video closed early calls neither callback, while a
    // failed request and a failed show each call the failure one once.
    const struct Case {
        const char* name;
        Outcome outcome;
        EAdType type;
        int successes;
        int failures;
        std::vector<std::string> logs;  // after the start-up lines
    } cases[] = {
        {"watched",
         Outcome::Watched,
         EAdType::Interstitial,
         1,
         0,
         {"on response response-2", "onOpenAd zone-1", "success", "onReward zone-1",
          "onCloseAd zone-1"}},
        {"watched, another type",
         Outcome::Watched,
         EAdType::RewardedVideo,
         1,
         0,
         {"on response response-2", "onOpenAd zone-1", "success", "onReward zone-1",
          "onCloseAd zone-1"}},
        {"closed early",
         Outcome::ClosedEarly,
         EAdType::Interstitial,
         0,
         0,
         {"on response response-2", "onOpenAd zone-1", "onCloseAd zone-1"}},
        {"show fails",
         Outcome::ShowFails,
         EAdType::Interstitial,
         0,
         1,
         {"on response response-2", "fail", "onError the ad could not be shown"}},
        {"no ad",
         Outcome::RequestFails,
         EAdType::Interstitial,
         0,
         1,
         {"fail", "Error no ad available"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdRig rig;
        rig.Settle();
        rig.rig.test.log().Clear();
        // Scripted after Settle, so that this outcome goes to the request made by Show and is not
        // used up by the preload.
        rig.network->Script({c.outcome});
        int successes = 0;
        int failures = 0;
        rig.ad->Show(
            c.type,
            [&] {
                ++successes;
                engine::Log::Info("success");
            },
            [&] {
                ++failures;
                engine::Log::Info("fail");
            });
        rig.rig.test.StepFrames(6);
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(failures, c.failures);
        EXPECT_EQ(rig.Infos(), c.logs);
        // Entry 0 is the initialisation and entry 1 the preload, so entry 2 is the request that
        // Show made. It asks for a fresh video although one is already loaded.
        EXPECT_EQ(rig.network->Calls()[2], "request rewarded zone-1");
    }
}

TEST(VexaAd, ThePacingVideosUseTheirOwnZonesAndReportNothing) {
    AdRig rig;
    rig.Settle();
    rig.rig.test.log().Clear();
    rig.ad->ShowBetweenOfflineLevels();
    // The first video has to run its course before the second is asked for; otherwise the two sets
    // of log lines could mix.
    rig.rig.test.StepFrames(6);
    rig.ad->ShowBanner();
    rig.rig.test.StepFrames(6);
    EXPECT_EQ(rig.network->Calls()[2], "request rewarded zone-3");
    // The second request is entry 4, so one more call was recorded between the two requests. In
    // the log below only the between-levels video writes an "on response" line.
    EXPECT_EQ(rig.network->Calls()[4], "request rewarded zone-4");
    EXPECT_EQ(rig.Infos(),
              (std::vector<std::string>{"on response response-2", "onOpenAd zone-3",
                                        "onReward zone-3", "onCloseAd zone-3", "onOpenAd zone-4",
                                        "onReward zone-4", "onCloseAd zone-4"}));
}

TEST(VexaAd, APreloadedAdShownThroughTheProviderAnnouncesItselfAndGoes) {
    AdRig rig;
    rig.Settle();
    std::vector<std::string> events;
    for (const std::string_view key :
         {Ads::Consts::EVENT_NAME_ON_AD_OPENING, Ads::Consts::EVENT_NAME_ON_AD_CLOSED}) {
        // The handler copies the key, because the loop variable is gone by the time the event
        // fires; events is taken by reference and must outlive the handler's calls.
        Mechanism::Ins().Listen(
            key, EventHandler::Bound(events, key, [&events, key] { events.emplace_back(key); }), 0,
            true, false);
    }
    int rewards = 0;
    TapsellPlusManager& provider = *rig.ad->Provider();
    // Calls the provider directly, which uses up the preloaded video, unlike VexaAd::Show, which
    // requests a new one. The failure callback may be null.
    provider.Show(
        EAdType::RewardedVideo, [&] { ++rewards; }, nullptr);
    rig.rig.test.StepFrames(6);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"VexaAd_OnAdOpening", "VexaAd_OnAdClosed"}));
    // A replacement was requested when the first one was taken.
    EXPECT_EQ(rig.network->Calls()[2], "request rewarded zone-2");
    // The list held one ad; that one was shown and removed, and the replacement from zone-2 brings
    // it back to one.
    EXPECT_EQ(provider.AdCollections.front().TypeCollection.Ads.size(), 1u);
}

// ---- Free-coin chances ----

struct FreeCoinRig {
    testing::EconomyTestRuntime rig;
    // The clock and the stored rows are set before Install, so start-up already finds them. The
    // database wait uses EXPECT because gtest's ASSERT macros contain a return and cannot be used
    // in a constructor.
    explicit FreeCoinRig(
        engine::LocalDateTime now,
        const std::vector<std::pair<std::string, std::optional<std::string>>>& rows = {}) {
        rig.test.localClock().Set(now);
        rig.SeedPrefsRows(rows);
        rig.Install(nullptr);
        EXPECT_TRUE(rig.WaitForDb());
    }
};

const engine::LocalDateTime kMay5 = {2026, 5, 5, 10, 30, 0, 0};

TEST(FreeCoinAdCounter, TwoVideosADayAndEachUseIsSavedAtOnce) {
    FreeCoinRig rig(kMay5);
    FreeCoinAdCounter& counter = FreeCoinAdCounter::Ins();
    EXPECT_TRUE(counter.HasChance());
    counter.UseChance();
    EXPECT_TRUE(counter.HasChance());
    // The count is read back from the prefs straight after the call, with no frame stepped, so
    // UseChance has to write it itself.
    EXPECT_EQ(CPrefsManager::Get(EPrefsType::QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN), "1");
    counter.UseChance();
    // The allowance is two a day: after counts of 1 and 2 no chance is left.
    EXPECT_FALSE(counter.HasChance());
    EXPECT_EQ(CPrefsManager::Get(EPrefsType::QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN), "2");
    EXPECT_EQ(CPrefsManager::Get(EPrefsType::TIME_OF_WATCHING_AD_FOR_FREE_COIN),
              "2026-05-05T10:30:00.000");
}

// The two saved rows count only if the time can be read and falls on today's full date. The 5th of
// April and the 5th of May a year earlier guard against comparing the day number or the day and
// month alone. An unreadable time or count loads as 0, which leaves both chances open.
TEST(FreeCoinAdCounter, ASavedCountBlocksOnlyTheSameCalendarDay) {
    const struct Case {
        const char* name;
        std::optional<std::string> time;
        std::optional<std::string> quantity;
        int loaded;
    } cases[] = {
        {"no rows", std::nullopt, std::nullopt, 0},
        {"earlier today", "2026-05-05T00:00:01.000", "2", 2},
        {"late yesterday", "2026-05-04T23:59:59.000", "2", 0},
        {"the 5th of last month", "2026-04-05T10:30:00.000", "2", 0},
        {"the same day last year", "2025-05-05T10:30:00.000", "2", 0},
        {"today without a count", "2026-05-05T08:00:00.000", "", 0},
        {"an unreadable time", "05/05/2026 08:00", "2", 0},
        {"an unreadable count", "2026-05-05T08:00:00.000", "two", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, std::optional<std::string>>> rows;
        // A missing value adds no row at all, which differs from the case with an empty text,
        // where the row exists but holds nothing.
        if (c.time)
            rows.emplace_back("TIME_OF_WATCHING_AD_FOR_FREE_COIN", c.time);
        if (c.quantity)
            rows.emplace_back("QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN", c.quantity);
        FreeCoinRig rig(kMay5, rows);
        EXPECT_EQ(FreeCoinAdCounter::Ins().UsedChanceQuantity(), c.loaded);
        EXPECT_EQ(FreeCoinAdCounter::Ins().HasChance(), c.loaded < 2);
    }
}

TEST(FreeCoinAdCounter, EveryFocusLossSavesAndMidnightStartsTheDayAfresh) {
    FreeCoinRig rig(kMay5);
    FreeCoinAdCounter& counter = FreeCoinAdCounter::Ins();
    counter.UseChance();
    counter.UseChance();
    rig.rig.test.localClock().Set({2026, 5, 5, 23, 59, 0, 0});
    Mechanism::Ins().Fire(EventNames::ON_PAUSE_AND_QUIT);
    // The saved time is that of the focus loss, 23:59, and no longer 10:30 when the videos were
    // watched.
    EXPECT_EQ(CPrefsManager::Get(EPrefsType::TIME_OF_WATCHING_AD_FOR_FREE_COIN),
              "2026-05-05T23:59:00.000");
    EXPECT_FALSE(counter.HasChance());

    // The same run goes on past midnight: yesterday's videos do not count.
    rig.rig.test.localClock().Set({2026, 5, 6, 0, 1, 0, 0});
    // HasChance itself has to notice the new date, since nothing has been reloaded or fired since
    // the clock moved.
    EXPECT_TRUE(counter.HasChance());
    Mechanism::Ins().Fire(EventNames::ON_PAUSE_AND_QUIT);
    // The next save writes the new day's count of 0, so yesterday's 2 cannot return on the
    // following start.
    EXPECT_EQ(CPrefsManager::Get(EPrefsType::QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN), "0");
}

}  // namespace
}  // namespace game
