/*
 * Checks an arena run from its detail popup: what the popup shows, what a claim pays and what
 * buying a run changes. No match is played; wins and losses are recorded straight in the
 * repository before the popup is opened. Each test first waits until the arena data has arrived,
 * since everything after depends on it. Results are read from the wallets, the arena's progress,
 * the progression counters and the texts on screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Progression.h"
#include "game/economy/PopupKeyExchange.h"
#include "game/front_end/PopupConfirm.h"
#include "game/meta/ArenaActions.h"
#include "game/meta/ArenaDetailWidgets.h"
#include "game/online_match/ArenaRunClaim.h"
#include "game/persistence/StepJournal.h"
#include "tests/game/online_match/MatchRig.h"

namespace game::testing {
namespace {

struct Record {
    int wins;
    int losses;
};

// The first arena (5 matches, 2 losses end it, 3 wins earn 150, all 5 earn 400)
// with this run, and its detail open.
PopupArenaDetail& ArenaWith(MatchRig& rig, Record run) {
    ArenaRepository& arenas = rig.Arenas();
    // The reset comes first, so that the counts of an earlier case on the same rig do not add up.
    // The detail is opened last, when the record is complete.
    arenas.Reset(1);
    arenas.Activate(1);
    for (int i = 0; i < run.wins; ++i)
        arenas.IncrementWinning(1);
    for (int i = 0; i < run.losses; ++i)
        arenas.IncrementLosing(1);
    return rig.OpenArena(1);
}

// Reads the label inside the named object under the popup's hull. A missing object fails the test
// but yields an empty text instead of a null access, so the remaining checks still run.
std::string Text(MatchRig& rig, const std::string& name) {
    engine::GameObject* hull = rig.runtime.FindObject("OnlineMatchPopups/PopupArenaDetail/Hull");
    engine::GameObject* object = hull != nullptr ? hull->Find(name) : nullptr;
    EXPECT_NE(object, nullptr) << name;
    return object != nullptr ? object->GetComponentInChildren<engine::Text>(true)->GetText() : "";
}

TEST(ArenaRunTest, TheDetailShowsTheRunAndTheSearchOrTheClaimWithItsText) {
    struct Case {
        Record run;
        bool searching;
        std::string claim;
    };
    MatchRig rig({.gameBindings = true});
    ASSERT_TRUE(rig.test.RunUntil([&] { return !rig.Arenas().ArenaDatas().empty(); }));
    // A run goes on while it has fewer than two losses and fewer than five matches, as 1-1 does.
    // 0-2 and 1-2 end by losses, 5-0 and 4-1 by the number of matches. The claim text then depends
    // on the wins: none gives a plain exit, five the golden prize, anything between a prize and an
    // exit.
    for (const Case& c :
         {Case{{1, 1}, true, ""}, Case{{0, 2}, false, "خروج"},
          Case{{1, 2}, false, "گرفتن جایزه و خروج"}, Case{{5, 0}, false, "گرفتن جایزه طلائی"},
          Case{{4, 1}, false, "گرفتن جایزه و خروج"}}) {
        ArenaWith(rig, c.run);
        const std::string label = std::to_string(c.run.wins) + "-" + std::to_string(c.run.losses);
        FindingOpponentManager& search = rig.Search();
        EXPECT_EQ(search.findingOpponentButton->ActiveSelf(), c.searching) << label;
        // The lookup has to find inactive objects too, because the claim button is hidden while
        // the run goes on.
        engine::GameObject* claim =
            &rig.runtime.FindObjectOfType<BtnArenaReset>(true)->GetGameObject();
        EXPECT_EQ(claim->ActiveSelf(), !c.searching) << label;
        if (!c.searching) {
            EXPECT_EQ(Text(rig, "GetPrize"), c.claim) << label;
        }
    }
    ArenaWith(rig, {1, 1});
    EXPECT_EQ(Text(rig, "ArenaTitle"), "آرنا شماره 1\nمیدان دوستانه");
    EXPECT_EQ(Text(rig, "Wins"), "تعداد برد: 1/5");
    EXPECT_EQ(Text(rig, "Losses"), "تعداد باخت: 1/2");
    EXPECT_EQ(Text(rig, "Rounds"), "تعداد دست: 5");
    EXPECT_EQ(Text(rig, "Checkpoint"), "هدیه بردن  3 دست از آرنا");
    EXPECT_EQ(Text(rig, "RoyalPrize"), "400 پیوژ");
    auto* loader = rig.runtime.FindObjectOfType<UiArenaDetailLoader>(true);
    // One win in five matches is 0.2. The losses' bar stands at 0.4, which is both played matches
    // over five, (1 + 1) / 5, and not one loss out of two, which would be 0.5.
    EXPECT_FLOAT_EQ(loader->roundSlider->NormalizedValue(), 0.2f);
    EXPECT_FLOAT_EQ(loader->loseSlider->NormalizedValue(), 0.4f);
}

TEST(ArenaRunTest, ClaimingPaysTheRunsPrizesCountsItAndFreesTheArenaOnce) {
    struct Case {
        Record run;
        int prize;  // 8 a win, then the royal prize or the checkpoint's
        bool won;   // fewer losses than end a run
    };
    // The prizes work out as 40 + 400 = 440 for 5-0, nothing for 0-2, 24 + 150 = 174 for 3-2 and
    // 32 + 150 = 182 for 4-1. Prize and result are separate: 3-2 is paid the checkpoint and still
    // counts as lost, while 4-1 misses the royal prize and counts as won.
    for (const Case c : {Case{{5, 0}, 5 * 8 + 400, true}, Case{{0, 2}, 0, false},
                         Case{{3, 2}, 3 * 8 + 150, false}, Case{{4, 1}, 4 * 8 + 150, true}}) {
        // A new rig for each case, because the progression counters below are compared with fixed
        // values and not with a difference.
        MatchRig rig({.gameBindings = true});
        ASSERT_TRUE(rig.test.RunUntil([&] { return !rig.Arenas().ArenaDatas().empty(); }));
        PopupArenaDetail& detail = ArenaWith(rig, c.run);
        // Read after the wins are recorded, so the difference holds only what the claim itself
        // pays.
        const int before = rig.Zub().Quantity();
        const std::string label = std::to_string(c.run.wins) + "-" + std::to_string(c.run.losses);
        auto* claim = rig.runtime.FindObjectOfType<BtnArenaReset>(true);
        ASSERT_NE(claim, nullptr);
        claim->ClickAction();
        rig.test.Advance(1);
        EXPECT_EQ(rig.Zub().Quantity(), before + c.prize) << label;
        // Both counts are back at zero and the run is no longer active, so the arena can be
        // entered anew.
        EXPECT_EQ(rig.Run(), (ArenaProgress{1, 0, 0, false})) << label;
        EXPECT_FALSE(detail.IsOpened) << label;
        // A finished run counts once as done, and once as either won or lost, in the lasting
        // counters and in the daily ones alike.
        EXPECT_EQ(ProgressionManager::Get(Progression::ARENA_1_DONE), 1) << label;
        EXPECT_EQ(ProgressionManager::Get(Progression::DAILY_ARENA_1_DONE), 1) << label;
        EXPECT_EQ(ProgressionManager::Get(Progression::ARENA_1_WIN), c.won ? 1 : 0) << label;
        EXPECT_EQ(ProgressionManager::Get(Progression::ARENA_1_LOSE), c.won ? 0 : 1) << label;
        EXPECT_EQ(ProgressionManager::Get(Progression::DAILY_ARENA_1_WIN), c.won ? 1 : 0) << label;
        EXPECT_EQ(ProgressionManager::Get(Progression::DAILY_ARENA_1_LOSE), c.won ? 0 : 1) << label;

        // A second press finds nothing to claim.
        claim->ClickAction();
        rig.test.Advance(1);
        EXPECT_EQ(rig.Zub().Quantity(), before + c.prize) << label;
        EXPECT_EQ(ProgressionManager::Get(Progression::ARENA_1_DONE), 1) << label;
    }
}

TEST(ArenaRunTest, BuyingChargesAndOpensTheRunTogetherAfterTheConfirmation) {
    MatchRig rig({.gameBindings = true});
    ASSERT_TRUE(rig.test.RunUntil([&] { return !rig.Arenas().ArenaDatas().empty(); }));
    rig.OpenArena(1);
    PopupArenaDetail& detail = *rig.runtime.FindObjectOfType<PopupArenaDetail>(true);
    // The detail is closed again so that finding it open at the end proves that the purchase
    // opened it. The second that follows gives the closing time to finish.
    detail.Close(true).Forget();
    rig.test.Advance(1);
    // The exchange belongs to the main menu's own popups; this one stands for it.
    PopupKeyExchange* built = nullptr;
    // The builder hands the popup out through the captured pointer, since the test needs the
    // component itself and not just its object.
    rig.Scene().Instantiate(
        [&](engine::GameObject& parent) -> engine::GameObject& {
            built = &PopupKeyExchange::Build(parent);
            return built->GetGameObject();
        },
        *rig.runtime.FindObject("OnlineMatchPopups"));
    PopupKeyExchange& exchange = *built;
    rig.test.StepFrames(2);
    auto& gems = rig.Project().Resolve<GemManager>();
    auto& confirm = rig.Project().Resolve<PopupConfirm>();
    // Built by hand from the rig's own services, so the purchase works on the same gems, journal
    // and arenas that the test reads afterwards.
    Actions actions(gems, rig.Project().Resolve<StepJournal>(), rig.Arenas(), confirm, exchange);
    actions.popupArenaDetail = engine::Ref<BasePopup>(detail);
    const int gemsBefore = gems.Quantity();
    const int price = rig.Arenas().Get(2)->Price;

    // Declined: nothing changes.
    actions.Buy(2, price);
    rig.test.Advance(1);
    ASSERT_TRUE(confirm.IsOpened);
    confirm.Answer(false);
    rig.test.Advance(1);
    EXPECT_EQ(gems.Quantity(), gemsBefore);
    EXPECT_FALSE(rig.Run(2).IsActive);

    // The same purchase again, this time confirmed. The declined one must have left nothing behind
    // that stops it or charges twice.
    actions.Buy(2, price);
    rig.test.Advance(1);
    confirm.Answer(true);
    rig.test.Advance(1);
    EXPECT_EQ(gems.Quantity(), gemsBefore - price);
    EXPECT_TRUE(rig.Run(2).IsActive);
    // Looked for in the stored text as well, so the open run is already in the prefs and not just
    // in memory.
    EXPECT_EQ(rig.test.prefs().GetString(ArenaRepository::prefKey).find("\"IsActive\":true") !=
                  std::string::npos,
              true);
    EXPECT_EQ(SelectedArenaIndex::Ins().Index, 2);
    EXPECT_TRUE(detail.IsOpened);

    // Short of gems, the exchange opens and nothing is asked or bought.
    actions.Buy(3, gems.Quantity() + 1);
    // The price asked is one gem more than what is left after the purchase above, the smallest
    // possible shortage.
    rig.test.Advance(1);
    EXPECT_TRUE(exchange.IsOpened);
    EXPECT_FALSE(rig.Run(3).IsActive);
}

}  // namespace
}  // namespace game::testing
