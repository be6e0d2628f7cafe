/*
 * Checks the rules around an offline level without opening its scene. The season prizes and the
 * wheel's letters come from static functions and are compared with tables. The ad pacing runs in a
 * container that binds only VexaAd and BannerAdShower, over a simulated ad network that logs its
 * calls. There a finished level is reported, the runtime is stepped, and the log shows which zone
 * was asked for a video, while the count itself lives in the prefs.
 */
#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <utility>
#include <vector>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/VexaAd.h"
#include "game/word_game/BannerAdShower.h"
#include "game/word_game/OfflineLevelLoader.h"
#include "game/word_game/OfflineVictoryPrize.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game {
namespace {

TEST(OfflineVictoryPrizeTest, EveryFiftiethLevelPaysItsRowOfTheSeasonTable) {
    // The levels sit on both sides of each change of row: a row covers ten season levels and
    // includes its last one. So 500 still pays 250 and 2, while 550 is the first to pay 350 and 4.
    const struct {
        int level;
        std::pair<int, int> prize;
    } cases[] = {
        {50, {250, 2}},
        {500, {250, 2}},
        {550, {350, 4}},
        {1000, {350, 4}},
        {1050, {500, 6}},
        {1500, {500, 6}},
        {1550, {750, 8}},
        {2000, {750, 8}},
        // Past the table the last row holds, so these levels can still be passed.
        {2050, {750, 8}},
        {10000, {750, 8}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OfflineVictoryPrize::SeasonPrizeFor(c.level), c.prize) << c.level;
}

TEST(OfflineLevelLoaderTest, TheWheelHoldsEachFoldedLetterAsOftenAsOneAnswerNeedsIt) {
    // A letter's count is the largest number one answer needs, not the sum over the answers,
    // because the wheel is used afresh for each answer. "aba" needs two a's and "bac" one, so two
    // are enough; b and c follow once each, in the order they were first seen.
    const struct {
        std::vector<std::u32string> answers;
        std::u32string letters;
    } cases[] = {
        // First seen first; the largest count in one answer, copies side by side.
        {{U"aba", U"bac"}, U"aabc"},
        {{U"ab", U"aab", U"b"}, U"aab"},
        // Arabic kaf twice in one answer, Persian kaf once in another: two Persian kafs.
        {{U"\u0643\u062A\u0643", U"\u06A9\u0645"}, U"\u06A9\u06A9\u062A\u0645"},
        // آ, أ and إ are alef; Arabic yeh is Persian yeh.
        {{U"\u0622\u0628", U"\u0627\u0623\u0625", U"\u064A\u06CC"},
         U"\u0627\u0627\u0627\u0628\u06CC\u06CC"},
        // Only letters: no digits, spaces, joiners or diacritics; upper case is lowered.
        {{U"A1b \u200C\u064Ec"}, U"abc"},
        {{}, U""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OfflineLevelLoader::GetAllLetters(c.answers), c.letters);
}

// The ad pacing with the real facade over the simulated network; the pacing
// zones are named so their requests can be told apart.
struct Pacing : testing::CoreTestRuntime {
    // Borrowed from the container, which creates the component; set by Install.
    BannerAdShower* shower = nullptr;

    // The zones are named before Install, so that the eagerly bound components find them from the
    // start.
    Pacing() {
        App().adZones[VexaAd::kBetweenLevelsZone] = "zone-3";
        App().adZones[VexaAd::kSecondPacingZone] = "zone-4";
        Install();
    }
    void Install() {
        engine::Container& container =
            engine::DependencyInjection::Install(
                runtime,
                [](engine::Container& c) {
                    c.Bind<VexaAd>().FromNewComponentOnRoot().Eager();
                    c.Bind<BannerAdShower>().FromNewComponentOnRoot().Eager();
                })
                .Project()
                .GetContainer();
        shower = &container.Resolve<BannerAdShower>();
        // One frame lets the new components start before a test reports a level.
        test.Step();
    }
    // The pacing videos asked for since the last call.
    std::vector<std::string> NewPacingRequests() {
        // The network's log is never cleared, so the position reached is remembered and each call
        // reads on from there. Requests for other zones are passed over, but still count as read.
        std::vector<std::string> found;
        const auto& calls = test.ads().Calls();
        for (; seen_ < calls.size(); ++seen_) {
            if (calls[seen_] == "request rewarded zone-3")
                found.push_back("between-levels");
            if (calls[seen_] == "request rewarded zone-4")
                found.push_back("banner");
        }
        return found;
    }

private:
    // Index of the first logged call that has not been looked at yet.
    std::size_t seen_ = 0;
};

TEST(BannerAdShowerTest, AVideoFollowsEveryFifthFinishedLevelElseEverySeventh) {
    Pacing pacing;
    // Multiples of five come first, and multiples of seven count only when they are not also
    // multiples of five. 35 is both and gets the between-levels video alone, while 7, 14, 21 and
    // 28 get the other one.
    const std::vector<std::pair<int, std::string>> expected = {
        {5, "between-levels"},  {7, "banner"},          {10, "between-levels"},
        {14, "banner"},         {15, "between-levels"}, {20, "between-levels"},
        {21, "banner"},         {25, "between-levels"}, {28, "banner"},
        {30, "between-levels"}, {35, "between-levels"},
    };
    // Each video is stored with its level, so one that is missing, doubled or a level late breaks
    // the comparison.
    std::vector<std::pair<int, std::string>> shown;
    for (int level = 1; level <= 35; ++level) {
        pacing.shower->OnLevelCompleted();
        pacing.test.Step();
        for (std::string& video : pacing.NewPacingRequests())
            shown.emplace_back(level, std::move(video));
        // The count goes on rising after a video; it does not start again from zero.
        EXPECT_EQ(pacing.test.prefs().GetInt(BannerAdShower::LevelCounterKey), level);
    }
    EXPECT_EQ(shown, expected);
}

TEST(BannerAdShowerTest, AStoredCountIsReadWithinItsRange) {
    // The text "34" is read as a number and becomes 35. A negative count is taken as zero, so one
    // level later it is 1. At INT_MAX the count stays where it is instead of overflowing.
    const struct Case {
        const char* name;
        engine::PlayerPrefs::Value stored;
        int after;  // one level later
    } cases[] = {
        {"text", std::string("34"), 35},
        {"negative", -4, 1},
        {"at the top", INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pacing is not used here because its constructor installs the components at once, and the
        // stored value has to be in the prefs before that.
        testing::CoreTestRuntime run;
        run.test.prefs().Set(BannerAdShower::LevelCounterKey, c.stored);
        auto& shower = engine::DependencyInjection::Install(
                           run.runtime,
                           [](engine::Container& co) {
                               co.Bind<VexaAd>().FromNewComponentOnRoot().Eager();
                               co.Bind<BannerAdShower>().FromNewComponentOnRoot().Eager();
                           })
                           .Project()
                           .GetContainer()
                           .Resolve<BannerAdShower>();
        shower.OnLevelCompleted();
        EXPECT_EQ(shower.LevelCounter(), c.after);
        EXPECT_EQ(run.test.prefs().GetInt(BannerAdShower::LevelCounterKey), c.after);
    }
}

TEST(BannerAdShowerTest, TheCountIsSavedAtOnceAndCarriesOverToTheNextRun) {
    Pacing pacing;
    // Compared as a difference, since the start may have saved the prefs already.
    const int saves = pacing.test.prefs().SaveCount();
    pacing.shower->OnLevelCompleted();
    EXPECT_EQ(pacing.test.prefs().SaveCount(), saves + 1);

    // A second runtime stands for the next run. Its count of 34 is written by hand, so this part
    // does not depend on what the first run saved.
    testing::CoreTestRuntime next;
    next.App().adZones[VexaAd::kBetweenLevelsZone] = "zone-3";
    next.test.prefs().SetInt(BannerAdShower::LevelCounterKey, 34);
    engine::Container& container =
        engine::DependencyInjection::Install(
            next.runtime,
            [](engine::Container& c) {
                c.Bind<VexaAd>().FromNewComponentOnRoot().Eager();
                c.Bind<BannerAdShower>().FromNewComponentOnRoot().Eager();
            })
            .Project()
            .GetContainer();
    auto& shower = container.Resolve<BannerAdShower>();
    EXPECT_EQ(shower.LevelCounter(), 34);
    // The 35th level is a multiple of five, so the request must go to the between-levels zone. Had
    // the stored 34 been ignored, this would be level 1 and no video would be asked for.
    shower.OnLevelCompleted();
    next.test.Step();
    const auto& calls = next.test.ads().Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "request rewarded zone-3"), calls.end());
}

}  // namespace
}  // namespace game
