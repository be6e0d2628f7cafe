/*
 * Plays the quest popup from progress counters to paid gifts. A test sets or earns counters, opens
 * the quests, finds rows by the name of the goal they show, claims them and compares the Zub
 * quantity with what it was before. Rows belong to chains of rungs: a claim moves the same row on
 * to the next target, or removes it after the last. Two tests also save the phone's storage and
 * start a second run from it, to show that claims survive.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Utf8.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Progression.h"
#include "game/core/UserMessages.h"
#include "game/meta/ItemQuest.h"
#include "game/meta/MissionTabs.h"
#include "game/persistence/ProgressionManager.h"
#include "game/word_game/LetterFolding.h"
#include "game/word_game/TextPreview.h"
#include "tests/game/meta/MetaRig.h"

namespace game {
namespace {

using testing::MetaRun;
using testing::ScreenshotFile;

// The game with the quest popup of the stand-in menu open.
struct QuestRun : MetaRun {
    // Options can carry a pointer to the storage of an earlier run; the default starts without
    // one.
    explicit QuestRun(Options options = {}) : MetaRun(options) {}

    void OpenQuests() {
        LoadMenu();
        Open(Mission());
    }
    // The row that shows this goal ("PlayingOffline_5"), or null.
    ItemQuest* Row(const std::string& name) {
        // Passing true brings in rows under hidden tabs too, so a daily row can be found while the
        // general tab is showing.
        for (ItemQuest* row : runtime.FindObjectsOfType<ItemQuest>(true)) {
            // A row already marked for removal counts as gone, even if the object can still be
            // found.
            if (row->GetGameObject().Name() == name && !row->GetGameObject().IsDestroyRequested())
                return row;
        }
        return nullptr;
    }
    // Returns the names in the order the rows stand in the list. A panel that is not found gives
    // an empty list, so a caller that loops over the result should first check that it holds
    // something.
    std::vector<std::string> RowsUnder(const char* panel) {
        std::vector<std::string> names;
        engine::GameObject* content =
            Mission().GetGameObject().Find(std::string("Hull/") + panel + "/Scroll/Content");
        for (std::size_t i = 0; content != nullptr && i < content->ChildCount(); ++i)
            names.push_back(content->Child(i).Name());
        return names;
    }
    // Tabs are counted from 0 here but named from 1: ShowTab(1) taps "Tab2", the general quests.
    void ShowTab(std::size_t tab) {
        TapObject(*Mission().hull->Find("Tab" + std::to_string(tab + 1)));
        test.StepFrames(2);
    }
    // A row shows either the plus icon or the progress text. ActiveSelf looks at the object's own
    // switch and not its parents', so this also works for a row in a hidden tab.
    bool Claimable(ItemQuest& row) {
        return row.PlusIcon->ActiveSelf() && !row.progressText->GetGameObject().ActiveSelf();
    }
    int Zub() { return Project().Resolve<ZubManager>().Quantity(); }
    int Counter(std::string_view key) { return ProgressionManager::Get(key); }
};

TEST(QuestsTest, LevelsWonMoveTheQuestsOnAndEachGoalPaysOnceAcrossARestart) {
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's data.
    const std::filesystem::path kept =
        std::filesystem::temp_directory_path() / ("quorel-quests-" + std::to_string(::getpid()));
    // Declared outside both blocks because the second run is given a pointer to it and must not
    // outlive it.
    std::optional<testing::Storage> phone;
    {
        QuestRun run;
        // Three levels behind the player, two of them today.
        ProgressionManager::Set(Progression::PLAYING_OFFLINE, 4);
        ProgressionManager::Set(Progression::DAILY_PLAYING_OFFLINE, 2);
        run.OpenLevel(4);
        ASSERT_TRUE(run.SolveAll());
        // The win itself moves both counters by one, 4 to 5 and 2 to 3, which brings each to the
        // first target of its chain.
        ASSERT_EQ(run.Counter(Progression::PLAYING_OFFLINE), 5);
        ASSERT_EQ(run.Counter(Progression::DAILY_PLAYING_OFFLINE), 3);
        const int zubBefore = run.Zub();

        run.OpenQuests();
        // The daily list shows first; one row per chain, the general ones elsewhere.
        EXPECT_TRUE(run.Mission().hull->Find("DailyQuests")->ActiveSelf());
        EXPECT_FALSE(run.Mission().hull->Find("GeneralQuests")->ActiveSelf());
        EXPECT_FALSE(run.Mission().hull->Find("GloryHall")->ActiveSelf());
        const std::vector<std::string> daily = run.RowsUnder("DailyQuests");
        // Without this check the loop below would pass on an empty list.
        ASSERT_FALSE(daily.empty());
        EXPECT_EQ(daily.front(), "DailyPlayingOffline_3");
        for (const std::string& name : daily)
            EXPECT_NE(name.find("Daily"), std::string::npos) << name;
        for (const std::string& name : run.RowsUnder("GeneralQuests"))
            EXPECT_EQ(name.find("Daily"), std::string::npos) << name;

        ItemQuest* row = run.Row("DailyPlayingOffline_3");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->title->GetText(), "امروز 3 مرحله آفلاین رو ببر");
        EXPECT_EQ(row->prizeValue->GetText(), "15");
        EXPECT_FLOAT_EQ(row->progressSlider->Value(), 1);
        EXPECT_TRUE(run.Claimable(*row));
        ItemQuest* online = run.Row("DailyPlayingOnline_1");
        ASSERT_NE(online, nullptr);
        EXPECT_FALSE(run.Claimable(*online));
        EXPECT_EQ(online->progressText->GetText(), "0/1");
        EXPECT_FLOAT_EQ(online->progressSlider->Value(), 0);
        EXPECT_TRUE(run.test.RenderToPng(ScreenshotFile("quests-daily.png")));

        // Its gift badge claims it: the prize popup, paid when closed; the row moves on.
        run.TapObject(*row->GetGameObject().Find("Gift"));
        run.test.Advance(0.5);
        EXPECT_NE(
            run.GoldPrize().UiMsg->GetText().find(UserMessages::COIN_PRIZE_FOR_DOING_THIS_QUEST),
            std::string::npos);
        run.TakePrize(run.GoldPrize());
        EXPECT_EQ(run.Zub(), zubBefore + 15);
        // The row object is reused for the next rung, so the pointer stays valid while the name
        // changes. Progress is not spent by the claim: 3 of 3 becomes 3 of 5.
        EXPECT_EQ(row->GetGameObject().Name(), "DailyPlayingOffline_5");
        EXPECT_EQ(row->progressText->GetText(), "3/5");
        EXPECT_FALSE(run.Claimable(*row));
        // Below its target a press does nothing.
        run.TapObject(*row->GetGameObject().Find("Gift"));
        // Half a second gives a popup time to open, so finding it closed means that none was
        // coming.
        run.test.Advance(0.5);
        EXPECT_FALSE(run.GoldPrize().IsOpened);

        // The general tab: the whole row claims as well.
        run.ShowTab(1);
        EXPECT_TRUE(run.Mission().hull->Find("GeneralQuests")->ActiveSelf());
        EXPECT_FALSE(run.Mission().hull->Find("DailyQuests")->ActiveSelf());
        ItemQuest* general = run.Row("PlayingOffline_5");
        ASSERT_NE(general, nullptr);
        EXPECT_TRUE(run.Claimable(*general));
        EXPECT_TRUE(run.test.RenderToPng(ScreenshotFile("quests-general.png")));
        run.TapObject(general->GetGameObject());
        run.TakePrize(run.GoldPrize());
        EXPECT_EQ(run.Zub(), zubBefore + 15 + 20);
        EXPECT_EQ(general->GetGameObject().Name(), "PlayingOffline_10");
        EXPECT_EQ(general->progressText->GetText(), "5/10");
        phone = run.Keep(kept);
    }
    {
        // The first run has ended with its block; this one knows only what Keep stored.
        QuestRun run(MetaRun::Options{&*phone});
        const int zub = run.Zub();
        run.OpenQuests();
        EXPECT_EQ(run.Row("DailyPlayingOffline_3"), nullptr);
        EXPECT_EQ(run.Row("PlayingOffline_5"), nullptr);
        ItemQuest* daily = run.Row("DailyPlayingOffline_5");
        ASSERT_NE(daily, nullptr);
        // Calls the claim directly, without a tap, to show that the row itself refuses a goal that
        // is not yet reached.
        daily->GetPrize();
        run.test.Advance(0.5);
        EXPECT_FALSE(run.GoldPrize().IsOpened);
        EXPECT_EQ(run.Zub(), zub);
        // The label sits on the daily panel but counts both claims of the first run, one daily and
        // one general.
        EXPECT_EQ(run.Mission()
                      .hull->Find("DailyQuests/DoneQuantity")
                      ->GetComponent<engine::Text>()
                      ->GetText(),
                  "2");
    }
    std::filesystem::remove_all(kept);
}

TEST(QuestsTest, AClaimAndItsGiftAreStoredTogetherBeforeTheGiftsPopupIsClosed) {
    const std::filesystem::path kept =
        std::filesystem::temp_directory_path() / ("quorel-claim-" + std::to_string(::getpid()));
    std::optional<testing::Storage> phone;
    int zub = 0;
    {
        QuestRun run;
        ProgressionManager::Set(Progression::DAILY_PLAYING_OFFLINE, 3);
        run.OpenQuests();
        zub = run.Zub();
        ItemQuest* row = run.Row("DailyPlayingOffline_3");
        ASSERT_NE(row, nullptr);
        row->GetPrize();
        run.test.Advance(0.5);
        ASSERT_TRUE(run.GoldPrize().IsOpened);
        // The 15 are added at the moment of the claim, not when the popup closes. If they waited
        // for the close, ending the game here would lose the gift while the quest stayed claimed.
        EXPECT_EQ(run.Zub(), zub + 15);
        // The game ends here, the popup still open.
        phone = run.Keep(kept);
    }
    {
        QuestRun run(MetaRun::Options{&*phone});
        EXPECT_EQ(run.Zub(), zub + 15);
        // The rung of 3 is stored as completed, so the first open one in the chain is 5 and the
        // gift cannot be claimed twice.
        EXPECT_EQ(run.Quests().GetFirstUnCompleted("DailyPlayingOffline")->Target, 5);
    }
    std::filesystem::remove_all(kept);
}

TEST(QuestsTest, ClaimingUpAChainPaysEachRungThenTheLastRungRemovesItsRow) {
    QuestRun run;
    // 60 reached: the rungs 5, 10, 20, 30 and 50 wait to be claimed; 75 does not.
    ProgressionManager::Set(Progression::PLAYING_OFFLINE, 60);
    // Reaches the only goal of a one-rung chain, claimed at the end of the test.
    ProgressionManager::Set(Progression::DAILY_EXTRA_WORD_PRIZE_GOTTEN, 1);
    run.OpenQuests();
    // A row starts, and shows its goal, once its tab is first shown.
    run.ShowTab(1);
    ItemQuest* row = run.Row("PlayingOffline_5");
    ASSERT_NE(row, nullptr);
    const int zubBefore = run.Zub();
    int paid = 0;
    // Each pair is a rung's target and its gift. One claim pays one rung even though 60 is past
    // all five, so the row has to be claimed five times, for 20 + 30 + 40 + 50 + 70 = 210 in
    // total.
    for (const auto& [target, gift] : {std::pair{5, 20}, {10, 30}, {20, 40}, {30, 50}, {50, 70}}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(row->GetGameObject().Name(), "PlayingOffline_" + std::to_string(target));
        EXPECT_TRUE(run.Claimable(*row));
        row->GetPrize();
        run.TakePrize(run.GoldPrize());
        paid += gift;
        EXPECT_EQ(run.Zub(), zubBefore + paid);
    }
    EXPECT_EQ(row->GetGameObject().Name(), "PlayingOffline_75");
    EXPECT_EQ(row->progressText->GetText(), "60/75");
    EXPECT_FALSE(run.Claimable(*row));
    EXPECT_EQ(run.Quests().GetDoneQuantity(), 5);

    // A chain of one rung: claimed, its row goes.
    run.ShowTab(0);
    ItemQuest* single = run.Row("DailyExtraWordPrizeGotten_1");
    ASSERT_NE(single, nullptr);
    single->GetPrize();
    run.test.StepFrames(2);
    // The row goes while its prize popup is still to be closed, so the payout must not depend on
    // it. The pointer to it is not used after this.
    EXPECT_EQ(run.Row("DailyExtraWordPrizeGotten_1"), nullptr);
    run.TakePrize(run.GoldPrize());
    EXPECT_EQ(run.Zub(), zubBefore + paid + 20);
}

// Words of other levels that the current wheel spells, each once.
std::vector<std::u32string> ExtraWordsOnTheWheel(const std::u32string& wheel,
                                                 const std::vector<std::u32string>& answers) {
    // Reads the game's own level content, where each level is a string of words joined by hyphens.
    // Words are folded before they are compared, so spellings that differ only in letter form
    // count as one. The wheel is taken as given and must already use the folded letters.
    std::ifstream file(std::filesystem::path(QUOREL_ASSETS_DIR) / "content" /
                       "offline-word-game-levels.json");
    std::vector<std::u32string> mine;
    for (const std::u32string& answer : answers)
        mine.push_back(LetterFolding::Fold(answer));
    std::vector<std::u32string> found;
    for (const std::string& level : nlohmann::json::parse(file).get<std::vector<std::string>>()) {
        std::size_t start = 0;
        while (start <= level.size()) {
            // With no further hyphen the word runs to the end of the text, and the next start lies
            // past it, which ends the loop. For "ab-cd" the words begin at 0 and 3, and the start
            // then becomes 6, beyond the length of 5.
            const std::size_t hyphen = std::min(level.find('-', start), level.size());
            const std::u32string word =
                LetterFolding::Fold(engine::DecodeUtf8(level.substr(start, hyphen - start)));
            start = hyphen + 1;
            // Works on a copy from which each used letter is struck out, so a word with the same
            // letter twice needs it twice on the wheel.
            std::u32string letters = wheel;
            bool spelled = !word.empty();
            for (const char32_t letter : word) {
                const auto at = letters.find(letter);
                spelled = spelled && at != std::u32string::npos;
                if (at != std::u32string::npos)
                    letters.erase(at, 1);
            }
            // Leaves out this level's own answers, which would not count as extra words, and words
            // already collected from another level. An empty piece never gets this far, since it
            // is not spelled.
            if (spelled && std::find(mine.begin(), mine.end(), word) == mine.end() &&
                std::find(found.begin(), found.end(), word) == found.end())
                found.push_back(word);
        }
    }
    return found;
}

TEST(QuestsTest, WordsFoundOnTheWheelMoveTheWordQuests) {
    QuestRun run;
    ProgressionManager::Set(Progression::EXTRA_WORD_FOUND, 4);
    ProgressionManager::Set(Progression::DAILY_EXTRA_WORD_FOUND, 2);
    run.OpenLevel(1);
    // The wheel and the answers are those of the level just opened, so this has to come after
    // OpenLevel.
    const std::vector<std::u32string> words =
        ExtraWordsOnTheWheel(TextPreview::word(), run.Loader().GetGameLevelStructure().answers);
    ASSERT_FALSE(words.empty()) << "the first level's wheel spells no other level's word";
    run.Swipe(run.SlotsSpelling(words.front()));
    run.test.StepFrames(2);
    ASSERT_EQ(run.Counter(Progression::EXTRA_WORD_FOUND), 5);
    ASSERT_EQ(run.Counter(Progression::DAILY_EXTRA_WORD_FOUND), 3);

    run.OpenQuests();
    // The daily tab was shown on opening and the general one is shown now, so both rows have
    // started and show their goals.
    run.ShowTab(1);
    ItemQuest* daily = run.Row("DailyExtraWordFound_3");
    ItemQuest* general = run.Row("ExtraWordFound_5");
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(general, nullptr);
    EXPECT_TRUE(run.Claimable(*daily));
    EXPECT_TRUE(run.Claimable(*general));
    const int zub = run.Zub();
    // Both goals are claimed before either popup is closed, so the second prize has to wait in the
    // queue. The first TakePrize ends when the queue gets shorter, the second when the popup
    // closes.
    daily->GetPrize();
    general->GetPrize();
    run.TakePrize(run.GoldPrize());
    run.TakePrize(run.GoldPrize());
    EXPECT_EQ(run.Zub(), zub + 15 + 20);
    // The next general rung after 5 is 20, and the five words found so far still count towards it.
    EXPECT_EQ(general->progressText->GetText(), "5/20");
}

}  // namespace
}  // namespace game
