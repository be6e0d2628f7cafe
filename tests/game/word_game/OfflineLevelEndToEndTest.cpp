/*
 * Plays offline levels through the game's own bindings with simulated taps and swipes, then checks
 * the screen, the wallet, the progression counters and the prefs. A LevelRun boots on the map and
 * waits for the level order and the wallet; OpenLevel then loads the gameplay scene, so the grid,
 * the loader and the victory popup can be reached only after it. A level is won by swiping every
 * hidden answer. Balances are compared as differences from a value read before the win, and
 * counters or stored prefs that a case needs are set before OpenLevel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/core/Configs.h"
#include "game/economy/PopupShop.h"
#include "game/economy/RateUsHistory.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/VexaSfx.h"
#include "tests/game/word_game/OfflineLevelRun.h"

namespace game {
namespace {

using testing::kScreenshots;
using testing::LevelRun;
using testing::Storage;
using testing::StoredAnswers;

TEST(OfflineLevelEndToEndTest, LevelOneFromAFreshInstallIsSwipedToItsVictoryAndPaid) {
    LevelRun run;
    EXPECT_EQ(ProgressionManager::Get(Progression::PLAYING_OFFLINE), 1) << "the seed's counter";
    const int zubBefore = run.Zub().Quantity();
    // TotalXp adds the points of the grades already passed to those of the current one, so the
    // difference stays right even if the win raises the grade. Grade 3 with 4 points gives 5 * 3 *
    // 2 + 4 = 34.
    const int xpBefore = run.TotalXp();
    const int dailyBefore = ProgressionManager::Get(Progression::DAILY_PLAYING_OFFLINE);
    run.OpenLevel(1);

    // The level is the stored level the player's level order gives level 1.
    const int id = run.Project().Resolve<LevelOrderNumber>().GetRandomId(1);
    std::vector<std::u32string> expected = StoredAnswers(id);
    std::vector<std::u32string> answers = run.Loader().GetGameLevelStructure().answers;
    // The loader puts the answers in order of length while the content file has its own order, so
    // both sides are sorted and only the set of answers is compared here. The order has its own
    // test below.
    std::sort(expected.begin(), expected.end());
    std::sort(answers.begin(), answers.end());
    ASSERT_EQ(answers, expected);
    EXPECT_EQ(run.runtime.FindObjectOfType<UiSyncOfflineTitle>()->title->GetText(),
              "مرحله شماره 1");

    const std::vector<LineWord*> words = run.Grid().LineWords();
    ASSERT_FALSE(words.empty());
    for (std::size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(engine::EncodeUtf8(words[i]->answer));
        const std::vector<int> slots = run.SlotsSpelling(words[i]->answer);
        if (i == 0) {
            // Mid-swipe: the line, the letters and the preview on the screen.
            run.Swipe(slots, false);
            // The pointer is still down, so these frames draw the unfinished swipe. The answer is
            // given only by the PointerUp after the picture, which has to be at the slot where the
            // swipe stopped.
            run.test.StepFrames(2);
            std::filesystem::create_directories(kScreenshots);
            EXPECT_TRUE(run.test.RenderToPng(kScreenshots / "offline-level-in-play.png"));
            run.test.PointerUp(run.SlotOnScreen(slots.back()));
        } else {
            run.Swipe(slots);
        }
        EXPECT_TRUE(words[i]->IsShown());
        // The last answer wins the level, and the win deletes the record, so the record is looked
        // for only while another answer is still hidden.
        if (i + 1 < words.size()) {
            EXPECT_TRUE(run.test.prefs().HasKey(LevelProgress::prefKey))
                << "the reveal record is written while the level is played";
        }
        run.test.Advance(0.5);
    }

    // The win check waits 2 s from the grid's start; then the victory.
    ASSERT_TRUE(run.test.RunUntil([&] { return run.Victory().GetGameObject().ActiveSelf(); }, 200));
    EXPECT_FALSE(run.test.prefs().HasKey(LevelProgress::prefKey)) << "the record is deleted";
    EXPECT_FALSE(LineDrawer::Ins()->isAllowed) << "the wheel takes no more swipes";
    // The newest level pays 8 zub and 10 xp when it is no season level, and moves both the overall
    // and the daily counter by one.
    EXPECT_EQ(run.Zub().Quantity(), zubBefore + 8);
    EXPECT_EQ(run.TotalXp(), xpBefore + 10);
    EXPECT_EQ(ProgressionManager::Get(Progression::PLAYING_OFFLINE), 2);
    EXPECT_EQ(ProgressionManager::Get(Progression::DAILY_PLAYING_OFFLINE), dailyBefore + 1);
    EXPECT_EQ(run.test.prefs().GetInt(RateUsHistory::popupRateCountPrefKey), 1);

    const auto* prize = run.runtime.FindObjectOfType<OfflineVictoryPrize>();
    ASSERT_NE(prize, nullptr);
    // One of three panels shows after a win: the plain prizes here, the season prizes on every
    // fiftieth level, or a quote for a level played again.
    EXPECT_TRUE(prize->Prizes->ActiveSelf());
    EXPECT_FALSE(prize->CompletePrizes->ActiveSelf());
    EXPECT_FALSE(prize->MotivationalQuoteBackground->ActiveSelf());

    // The ad pacing count is read a little after the victory appears, not in the same frame; the
    // prize test below waits equally long before reading it.
    run.test.Advance(0.6);
    EXPECT_EQ(run.test.prefs().GetInt(BannerAdShower::LevelCounterKey), 1);
    EXPECT_TRUE(run.test.RenderToPng(kScreenshots / "offline-level-victory.png"));

    // The next level: the same scene again, for level 2.
    BtnNextLevel* next = run.runtime.FindObjectOfType<BtnNextLevel>();
    ASSERT_NE(next, nullptr);
    // The position of a canvas object is already a screen position and is tapped as it is. Objects
    // under WorldCanvas go through TapWorld, which converts their position with the camera first.
    run.test.Tap(next->GetTransform().Position());
    // The selected level changes before the new scene is ready to be looked at, so the frames
    // after this wait let the load finish before the title is read.
    ASSERT_TRUE(run.test.RunUntil([] { return SelectedOfflineLevel::Id() == 2; }, 300));
    run.test.StepFrames(60);
    EXPECT_EQ(run.runtime.ActiveScene()->Name(), SCENE_NAMES::OFFLINEGAMEPLAY);
    EXPECT_EQ(run.runtime.FindObjectOfType<UiSyncOfflineTitle>()->title->GetText(),
              "مرحله شماره 2");
    // The win raised the counter to 2, so the selected level 2 is the newest one again.
    EXPECT_TRUE(SelectedOfflineLevel::IsLastLevelSelected());
}

TEST(OfflineLevelEndToEndTest, TheGearOpensTheVolumesAndTheWayBackToTheMap) {
    LevelRun run;
    run.OpenLevel(1);
    std::filesystem::create_directories(kScreenshots);
    EXPECT_TRUE(run.test.RenderToPng(kScreenshots / "offline-level-start.png"));
    auto& settings = run.Scene().Resolve<PopupSettingLimited>();
    run.test.Tap(run.runtime.ActiveScene()->Find("Canvas/Settings")->GetTransform().Position());
    run.test.Advance(1.0);
    ASSERT_TRUE(settings.IsOpened);

    // Right to left: a press near the left end of a track is nearly full volume.
    auto& sfx = run.Project().Resolve<VexaSfx>();
    engine::GameObject& sound = *settings.GetGameObject().Find("Hull/Sound");
    // The expected volume is the distance from the right end divided by the track's length. Half
    // of the half-width right of the centre leaves a quarter of the track, so 0.25; nine tenths of
    // it to the left lies 5% from the left end, so 0.95.
    const engine::Vec2 centre = sound.GetTransform().Position();
    const float half = 0.5f * sound.GetTransform().Size().x;
    run.test.Tap({centre.x + 0.5f * half, centre.y});
    EXPECT_NEAR(sfx.Volume(), 0.25f, 0.02f);
    run.test.Tap({centre.x - 0.9f * half, centre.y});
    EXPECT_NEAR(sfx.Volume(), 0.95f, 0.02f);
    EXPECT_TRUE(run.test.RenderToPng(kScreenshots / "offline-level-settings.png"));

    run.test.Tap(settings.GetGameObject().Find("Hull/ToMap")->GetTransform().Position());
    // The scene change takes several frames after the tap, so the test waits for the map's name
    // instead of checking it at once.
    EXPECT_TRUE(run.test.RunUntil(
        [&] { return run.runtime.ActiveScene()->Name() == SCENE_NAMES::MAP; }, 300));
}

TEST(OfflineLevelEndToEndTest, AHintThePlayerCannotAffordOpensTheShop) {
    LevelRun run;
    // Leaves the wallet exactly one short of the price, the closest case that must still be
    // refused. With 100 in the wallet and a price of 30, for example, 71 would go and 29 stay.
    run.Zub().Reduce(run.Zub().Quantity() - (Configs::HINT_PRICE - 1));
    run.OpenLevel(1);
    run.TapWorld("WorldCanvas/Hint");
    run.test.Advance(1.0);
    auto& shop = run.Scene().Resolve<PopupShop>();
    ASSERT_TRUE(shop.IsOpened);
    // A refused hint must neither take a part of the price nor show a cell.
    EXPECT_EQ(run.Zub().Quantity(), Configs::HINT_PRICE - 1);
    EXPECT_TRUE(run.ShownCells().empty());
    EXPECT_TRUE(run.test.RenderToPng(kScreenshots / "offline-level-shop.png"));
}

TEST(OfflineLevelEndToEndTest, AnInterruptedLevelComesBackWithItsRevealedCellsAfterARestart) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path kept =
        std::filesystem::temp_directory_path() / ("quorel-restart-" + std::to_string(::getpid()));
    std::vector<int> shownBefore;
    int zubBefore = 0;
    // Declared outside the blocks because it must outlive the first run. The second run gets a
    // pointer to it and copies from it while it is being constructed.
    std::optional<Storage> storage;
    {
        LevelRun run;
        run.OpenLevel(1);
        // A hint shows the lowest hidden cell; with more than one answer the
        // first is guessed as well, so the last stays hidden.
        run.TapWorld("WorldCanvas/Hint");
        const std::vector<LineWord*> words = run.Grid().LineWords();
        if (words.size() > 1)
            run.Swipe(run.SlotsSpelling(words[0]->answer));
        run.test.StepFrames(5);
        shownBefore = run.ShownCells();
        // Both bounds give the comparison after the restart a meaning: with no cell shown there is
        // nothing to bring back, and with all shown the level is won and its record deleted.
        ASSERT_FALSE(shownBefore.empty());
        ASSERT_LT(shownBefore.size(), run.Grid().Cells().size());
        zubBefore = run.Zub().Quantity();
        // Keep saves the prefs and flushes the repositories before it copies the folder, so this
        // is an orderly stop. It has to happen inside the block, while the run still exists.
        storage = run.Keep(kept);
    }
    {
        // The folder and the prefs are restored before the bindings are installed, so the game's
        // objects find them from the start, as after a real restart.
        LevelRun run(LevelRun::Options{&*storage});
        run.OpenLevel(1);
        EXPECT_EQ(run.ShownCells(), shownBefore);
        // The hint was paid for in the first run; bringing its cell back must neither charge for
        // it again nor return the price.
        EXPECT_EQ(run.Zub().Quantity(), zubBefore);
        EXPECT_EQ(ProgressionManager::Get(Progression::PLAYING_OFFLINE), 1);
    }
    std::filesystem::remove_all(kept);
}

// The phone's storage as it is on the disk in the middle of the frame of the win, after
// the victory ran and before the frame's end saves the prefs: what a process killed
// there leaves. The next start has the whole win or none of it.
TEST(OfflineLevelEndToEndTest, AProcessKilledInTheFrameOfTheWinHasAllOfItOrNoneAfterARestart) {
    // Outlives both runs: the first fills it and the second starts from it.
    engine::testing::TempFolder snapshot;
    int zubBefore = 0;
    {
        // The snapshot is a copy of files, so the prefs have to be on the disk too; kept in
        // memory, they would be absent from it.
        LevelRun run(LevelRun::Options{.device = {.prefsOnDisk = true}});
        run.OpenLevel(1);
        zubBefore = run.Zub().Quantity();
        bool taken = false;
        // The handler runs in every frame, and the flag limits it to the first one in which the
        // victory is active. Without the flag, later frames would overwrite the snapshot with
        // files saved after the win, and the moment under test would be lost.
        run.runtime.AddPhaseHandler(engine::FramePhase::Animation, [&] {
            if (taken || !run.Victory().GetGameObject().ActiveSelf())
                return;
            taken = true;
            testing::CopyDiskAsItIs(run.test.dataFolder(), snapshot.path());
        });
        ASSERT_TRUE(run.SolveAll());
        ASSERT_TRUE(taken);
        // The running game has the whole payment, whatever part of it had reached the disk when
        // the snapshot was taken.
        EXPECT_EQ(run.Zub().Quantity(), zubBefore + 8);
    }
    LevelRun restarted(
        LevelRun::Options{.device = {.prefsOnDisk = true, .startFrom = snapshot.path()}});
    const int counter = ProgressionManager::Get(Progression::PLAYING_OFFLINE);
    // Measured against the wallet before the win in the first run, since the restarted game may or
    // may not have the payment already.
    const int paid = restarted.Zub().Quantity() - zubBefore;
    // The two mixed states are the failures: counter 2 with nothing paid loses the prize, and
    // counter 1 with 8 paid lets the same level be paid twice.
    EXPECT_TRUE((counter == 1 && paid == 0) || (counter == 2 && paid == 8))
        << "the counter says " << counter << " levels, the wallet has " << paid << " more";
    // The daily counter has to agree as well: 0 when the win is absent, 1 when it is there.
    EXPECT_EQ(ProgressionManager::Get(Progression::DAILY_PLAYING_OFFLINE), counter - 1);
    // Without the win the record must still exist, so that the level can be resumed; with it, the
    // record must be gone.
    EXPECT_EQ(restarted.test.prefs().HasKey(LevelProgress::prefKey), counter == 1)
        << "the reveal record goes with the win";
}

TEST(OfflineLevelEndToEndTest, ALevelThatCannotBeFoundSaysSoGoesBackAndPaysNothing) {
    // No level is known, or the level has no answers (empty pieces only).
    for (const char* levels : {"[]", "[\"-\"]"}) {
        SCOPED_TRACE(levels);
        // The first option is the storage of an earlier run, none here; the second replaces the
        // word levels while the other shipped assets stay.
        LevelRun run(LevelRun::Options{nullptr, levels});
        const int zubBefore = run.Zub().Quantity();
        run.OpenLevel(1);
        EXPECT_TRUE(run.test.log().ContainsAt(engine::LogLevel::Error, "cannot be played"));
        // Gives the scene time to return to the map and show the message there.
        run.test.Advance(4);
        EXPECT_EQ(run.runtime.ActiveScene()->Name(), SCENE_NAMES::MAP);
        const auto& message = run.Project().Resolve<PopupMessage>();
        EXPECT_TRUE(message.IsOpened);
        EXPECT_EQ(message.messageText->GetText(),
                  UserMessages::THIS_LEVEL_IS_FOR_NEXT_UPDATE_WAIT_PLEASE);
        EXPECT_EQ(run.Zub().Quantity(), zubBefore);
        EXPECT_EQ(ProgressionManager::Get(Progression::PLAYING_OFFLINE), 1);
        // A level that never started must not move the ad pacing count either.
        EXPECT_EQ(run.test.prefs().GetInt(BannerAdShower::LevelCounterKey), 0);
    }
}

TEST(OfflineLevelLoaderTest, LevelsComeShortestFirstInTheirStoredOrderAndSpellableOnTheirWheel) {
    LevelRun run;
    run.OpenLevel(1);
    OfflineLevelLoader& loader = run.Loader();
    auto& order = run.Project().Resolve<LevelOrderNumber>();
    for (int level = 1; level <= 60; ++level) {
        SCOPED_TRACE(level);
        // Load returns a level's structure without opening its scene, so one opened level is
        // enough to reach the loader and check sixty.
        const GameLevelStructure structure = loader.Load(level);
        const std::vector<std::u32string> stored = StoredAnswers(order.GetRandomId(level));
        // Equal sizes show that no answer was dropped or added, which the comparison of neighbours
        // below would not notice.
        ASSERT_EQ(structure.answers.size(), stored.size());
        for (std::size_t i = 1; i < structure.answers.size(); ++i) {
            const auto& before = structure.answers[i - 1];
            const auto& after = structure.answers[i];
            ASSERT_LE(before.size(), after.size());
            if (before.size() == after.size()) {
                // Gives an answer's place in the content file. For stored answers "abc", "de",
                // "fg" the loader's order is "de", "fg", "abc": the first two are equally long and
                // their places 1 and 2 rise, while "abc" comes last for its length.
                const auto where = [&](const std::u32string& answer) {
                    return std::find(stored.begin(), stored.end(), answer) - stored.begin();
                };
                EXPECT_LT(where(before), where(after)) << "equal lengths keep the stored order";
            }
        }
        EXPECT_EQ(loader.Load(level).answers, structure.answers) << "the same on every load";
        for (const std::u32string& answer : structure.answers) {
            // Each answer starts with a full copy of the wheel, and each letter used is taken out,
            // so a repeated letter needs a slot of its own. "aba" on the wheel "aabc" takes a, b
            // and a and leaves c. The answer is folded first because the wheel holds folded
            // letters.
            std::u32string wheel = structure.word;
            for (const char32_t letter : LetterFolding::Fold(answer)) {
                const auto at = wheel.find(letter);
                ASSERT_NE(at, std::u32string::npos) << engine::EncodeUtf8(answer);
                wheel.erase(at, 1);
            }
        }
    }
}

TEST(OfflineLevelLoaderTest, LevelsPastTheStoredOnesRepeatTheHardestBlock) {
    LevelRun run;
    run.OpenLevel(1);
    OfflineLevelLoader& loader = run.Loader();
    // As many levels as the level order places.
    const int stored = static_cast<int>(
        run.Project().Resolve<LevelOrderNumber>().Orders().value_or(std::vector<int>{}).size());
    // With at least two blocks, the last block and the first do not overlap, which the final
    // comparison with level 1 relies on.
    ASSERT_GE(stored, 2 * LevelOrderNumber::kBlock);
    for (const int place : {1, 37, 50}) {
        SCOPED_TRACE(place);
        // Translates a place within a block to the level at that place in the last stored block.
        // With 1000 levels and a block of 100, for example, place 37 is level 937, and levels 1037
        // and 1737 must load the same answers.
        const int hardest = stored - LevelOrderNumber::kBlock + place;
        const std::vector<std::u32string> answers = loader.Load(hardest).answers;
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(loader.Load(stored + place).answers, answers);
        EXPECT_EQ(loader.Load(stored + 7 * LevelOrderNumber::kBlock + place).answers, answers);
    }
    // Rules out the other way of repeating, starting over from the first level.
    EXPECT_NE(loader.Load(stored + 1).answers, loader.Load(1).answers);
}

TEST(OfflineVictoryTest, TheNewestLevelPaysItsPrizesAndSeasonPrizesAnOlderOneOnlyCounts) {
    // Each row gives the level played, the counter before it, and what the win must add. Level and
    // counter are equal for the newest level; a smaller level has been played before. At 50 the
    // season's 250 zub come on top of the usual 8, so the wallet grows by 258.
    const struct {
        int level;
        int counter;  // "PlayingOffline": the newest level
        int zub;
        int gem;
        // Also tells whether the win counts as progress: a row with xp expects the counter to rise
        // by one, a row without expects it to stay.
        int xp;
        const char* seasonZub;  // the season view's texts; empty: not shown
        const char* seasonGem;
        bool quote;
    } cases[] = {
        {50, 50, 250 + 8, 2, 10, "250 پیوژ", "2 الماس", false},
        {550, 550, 350 + 8, 4, 10, "350 پیوژ", "4 الماس", false},
        {2000, 2000, 750 + 8, 8, 10, "750 پیوژ", "8 الماس", false},
        // Past the season table its last row holds.
        {2050, 2050, 750 + 8, 8, 10, "750 پیوژ", "8 الماس", false},
        {51, 51, 8, 0, 10, "", "", false},
        // Played again: nothing paid, no counter moves, a quote instead.
        {3, 5, 0, 0, 0, "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // A new run for each row, so that no wallet, counter or pref carries over from the row
        // before.
        LevelRun run;
        ProgressionManager::Set(Progression::PLAYING_OFFLINE, c.counter);
        const int zub = run.Zub().Quantity();
        const int gem = run.Gem().Quantity();
        const int xp = run.TotalXp();
        run.OpenLevel(c.level);
        ASSERT_TRUE(run.SolveAll());
        // SolveAll returns as soon as the victory is active, so these checks also require the
        // payment to be complete by then.
        EXPECT_EQ(run.Zub().Quantity() - zub, c.zub);
        EXPECT_EQ(run.Gem().Quantity() - gem, c.gem);
        EXPECT_EQ(run.TotalXp() - xp, c.xp);
        EXPECT_EQ(ProgressionManager::Get(Progression::PLAYING_OFFLINE),
                  c.counter + (c.xp > 0 ? 1 : 0));
        EXPECT_FALSE(run.test.prefs().HasKey(LevelProgress::prefKey));

        const auto& prize = *run.runtime.FindObjectOfType<OfflineVictoryPrize>();
        // An empty text marks a row without a season prize. Of the three panels exactly one is
        // then expected: season prizes for 50, plain prizes for 51, the quote for 3.
        const bool season = c.seasonZub[0] != '\0';
        EXPECT_EQ(prize.CompletePrizes->ActiveSelf(), season);
        EXPECT_EQ(prize.Prizes->ActiveSelf(), !season && !c.quote);
        EXPECT_EQ(prize.MotivationalQuoteBackground->ActiveSelf(), c.quote);
        if (season) {
            EXPECT_EQ(prize.SeasonPrizeZub->GetText(), c.seasonZub);
            EXPECT_EQ(prize.SeasonPrizeGem->GetText(), c.seasonGem);
        }
        if (c.quote) {
            EXPECT_FALSE(prize.MotivationalQuote->GetText().empty());
        }
        // Every shown victory counts for the ad pacing.
        run.test.Advance(0.6);
        EXPECT_EQ(run.test.prefs().GetInt(BannerAdShower::LevelCounterKey), 1);
        if (c.level == 50 && c.counter == 50) {
            EXPECT_TRUE(run.test.RenderToPng(kScreenshots / "offline-level-season-victory.png"));
        }
    }
}

TEST(OfflineVictoryTest, TwoQuickPressesOfNextLevelReloadOnce) {
    LevelRun run;
    run.OpenLevel(1);
    ASSERT_TRUE(run.SolveAll());
    // Taken once, before the first press, since the reload replaces the scene that holds the
    // button.
    const engine::Vec2 button =
        run.runtime.FindObjectOfType<BtnNextLevel>()->GetTransform().Position();
    run.test.Tap(button);
    run.test.Tap(button);
    // Long enough for a second reload to show as well: if both presses counted, the selected level
    // would be 3.
    run.test.Advance(5);
    EXPECT_EQ(SelectedOfflineLevel::Id(), 2);
    EXPECT_EQ(run.runtime.FindObjectOfType<UiSyncOfflineTitle>()->title->GetText(),
              "مرحله شماره 2");
}

TEST(OfflineVictoryTest, PastLevelTwentyTheRateUsOfferHoldsTheFirstPressOfNextLevel) {
    LevelRun run;
    ProgressionManager::Set(Progression::PLAYING_OFFLINE, 25);
    // This victory is the tenth counted level: the offer is due.
    run.test.prefs().SetInt(RateUsHistory::popupRateCountPrefKey, 9);
    run.OpenLevel(25);
    ASSERT_TRUE(run.SolveAll());
    // The win itself raises the stored 9 to 10, so the offer is due when the button is pressed,
    // not before.
    EXPECT_EQ(run.test.prefs().GetInt(RateUsHistory::popupRateCountPrefKey), 10);
    const engine::Vec2 button =
        run.runtime.FindObjectOfType<BtnNextLevel>()->GetTransform().Position();
    run.test.Tap(button);
    run.test.Advance(2);
    EXPECT_TRUE(run.Project().Resolve<PopupRateUs>().IsOpened);
    // The press was spent on the offer: the level is neither advanced nor loaded again.
    EXPECT_EQ(SelectedOfflineLevel::Id(), 25);
    EXPECT_EQ(run.runtime.FindObjectOfType<UiSyncOfflineTitle>()->title->GetText(),
              "مرحله شماره 25");

    // The closing is started but not awaited, and the second press follows at once; this time it
    // has to lead on to level 26.
    run.Project().Resolve<PopupRateUs>().Close(false).Forget();
    run.test.Tap(button);
    run.test.Advance(5);
    EXPECT_EQ(SelectedOfflineLevel::Id(), 26);
    EXPECT_EQ(run.runtime.FindObjectOfType<UiSyncOfflineTitle>()->title->GetText(),
              "مرحله شماره 26");
}

}  // namespace
}  // namespace game
