/*
 * Plays the arena and box menus as a player does, by tapping objects found by their scene path,
 * and checks both the shown texts and the stored progress behind them. ArenaMenu is the rig: it
 * opens the list, enters an arena, and can carry a bot match through to a win or leave it by the
 * back key. The restart tests pass state from one block to the next by keeping the data folder and
 * starting a new ArenaMenu from it, so each block must end with Keep. Time passes only when the
 * test advances it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameMode.h"
#include "game/core/Progression.h"
#include "game/core/SelectedArenaIndex.h"
#include "game/economy/GemManager.h"
#include "game/economy/PopupKeyExchange.h"
#include "game/economy/PrizePopups.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/PopupConfirm.h"
#include "game/meta/PluvoBox.h"
#include "game/meta/PluvoBoxWidgets.h"
#include "game/meta/PopupArena.h"
#include "game/online_match/BotManager.h"
#include "game/online_match/OnlineEndPopups.h"
#include "game/online_match/OnlineGameplayScene.h"
#include "game/online_match/OnlineLevelLoader.h"
#include "game/online_match/PopupArenaDetail.h"
#include "game/online_match/PopupChatAbuseAgreement.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/OnlineGameRepository.h"
#include "game/persistence/ProgressionManager.h"
#include "game/word_game/WordRegion.h"
#include "tests/game/meta/MenuRig.h"
#include "tests/game/meta/MetaRig.h"
#include "tests/support/TempFolder.h"

namespace game::testing {
namespace {

// Both prefixes end in a slash, so an object's name can be appended directly.
constexpr const char* kList = "PopupCanvas/PopupArena/Hull/";
constexpr const char* kBox = "PopupCanvas/PopupPluvoBox/Hull/";

// The main menu with the arena list open, as the player opens it.
class ArenaMenu : public QuietMenu {
public:
    // Without a folder the game starts fresh; a restart test passes the one an earlier menu filled
    // with Keep.
    explicit ArenaMenu(std::optional<std::filesystem::path> startFrom = std::nullopt)
        : QuietMenu(std::move(startFrom)) {}

    ArenaRepository& Arenas() { return Resolve<ArenaRepository>(); }
    PopupArena& List() { return Popup<PopupArena>(); }
    PopupArenaDetail& Detail() { return Popup<PopupArenaDetail>(); }
    PopupChatAbuseAgreement& Rules() { return Popup<PopupChatAbuseAgreement>(); }
    PopupPluvoBox& Box() { return Popup<PopupPluvoBox>(); }
    int Gems() { return Resolve<GemManager>().Quantity(); }
    int Zub() { return Resolve<ZubManager>().Quantity(); }

    // An ASSERT in a void helper such as this leaves the helper, not the test that called it.
    void OpenList() {
        Tap("WorldCanvas/OnlinePlay");
        ASSERT_TRUE(Opens(List()));
        test.Advance(0.6);
    }
    // Shown or not.
    engine::GameObject& Any(const std::string& path) {
        engine::GameObject* object = runtime.ActiveScene()->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // Passing true includes inactive children, so a text can be read even while its object is
    // hidden.
    std::string Text(const std::string& path) {
        return Any(path).GetComponentInChildren<engine::Text>(true)->GetText();
    }
    bool Shown(const std::string& path) { return Any(path).ActiveInHierarchy(); }
    void Enter(int arena) {
        Tap(std::string(kList) + "Arena" + std::to_string(arena) + "/Enter");
        test.Advance(0.6);
    }
    bool Closes(const BasePopup& popup) {
        return test.RunUntil([&popup] { return !popup.IsOpened; }, 200);
    }

    // A match of the arena against a bot, as the search hands it over.
    void PlayBotMatch(int arena) {
        // Everything a search would have left behind is set before the scene is loaded: the
        // opponent, the chosen arena, the bot flag and the online mode.
        auto& opponent = Resolve<OnlineGameRepository>();
        opponent.DisplayName = "نیلوفر";
        opponent.Avatar = "Female_Modern_2";
        opponent.LevelNumber = 1;
        SelectedArenaIndex::Ins().Index = arena;
        Resolve<BotManager>().IsPlayWithBot = true;
        GameMode::Ins().Mode = EGameModes::Online;
        Load(std::string(OnlineGameplayScene::kName), 10);
        ASSERT_EQ(ActiveScene(), OnlineGameplayScene::kName);
    }
    // Every answer found, one after another: the victory, then back to the menu.
    void WinTheMatch() {
        // Both the word region and the loader belong to the match scene, so PlayBotMatch has to
        // come first.
        ASSERT_NE(WordRegion::Ins(), nullptr);
        auto* loader = Find<OnlineLevelLoader>();
        ASSERT_NE(loader, nullptr);
        // Answers go straight to the word region without swiping letters, with half a second
        // between them for the game to react to each.
        for (const std::u32string& answer : loader->GetGameLevelStructure().answers) {
            WordRegion::Ins()->CheckAnswer(answer);
            test.Advance(0.5);
        }
        ASSERT_TRUE(test.RunUntil(
            [this] {
                // The popup may not exist yet, or may exist but be inactive, so both are checked
                // before the victory counts as shown.
                auto* victory = Find<PopupOnlineVictory>();
                return victory != nullptr && victory->GetGameObject().ActiveSelf();
            },
            300));
        test.Advance(1);
        test.PressBack();
        ASSERT_TRUE(Reaches("MainMenu"));
        test.Advance(1);
    }
    // Left by the back key, after its question.
    void LeaveTheMatch() {
        auto& confirm = Resolve<PopupConfirm>();
        test.PressBack();
        ASSERT_TRUE(Opens(confirm));
        // Answers the question directly instead of tapping its button; in the tests below, leaving
        // this way counts as a loss.
        confirm.Answer(true);
        ASSERT_TRUE(Reaches("MainMenu"));
        test.Advance(1);
    }
};

void Screenshot(ArenaMenu& menu, const char* name) {
    EXPECT_TRUE(menu.test.RenderToPng(ScreenshotFile(name)));
}

TEST(ArenasTest, TheListShowsEachArenaWithItsFeeOrHowFarItsRunHasGone) {
    ArenaMenu menu;
    ASSERT_TRUE(menu.Ready());
    ArenaRepository& arenas = menu.Arenas();
    arenas.Activate(2);
    arenas.IncrementWinning(2);
    arenas.IncrementWinning(2);
    arenas.IncrementLosing(2);
    Screenshot(menu, "arenas-menu.png");
    menu.OpenList();
    Screenshot(menu, "arenas-list.png");

    const struct {
        int arena;
        const char* name;
        const char* prize;
        bool bought;
        const char* feeOrRounds;  // the fee, or played of all
        const char* button;
    } rows[] = {
        {1, "میدان دوستانه", "جایزه: 400 پیوژ", false, "1", "خرید و ورود"},
        {2, "میدان حرفه‌ای‌ها", "جایزه: 900 پیوژ", true, "7 \\ 3", "ورود"},
        {3, "میدان گفتگوی آزاد", "جایزه: 1500 پیوژ", false, "3", "خرید و ورود"},
    };
    for (const auto& row : rows) {
        const std::string at = kList + std::string("Arena") + std::to_string(row.arena) + "/";
        SCOPED_TRACE(at);
        EXPECT_EQ(menu.Text(at + "Name"), row.name);
        EXPECT_EQ(menu.Text(at + "Prize"), row.prize);
        // The fee and the rounds exclude each other: a bought arena hides its entrance and shows
        // its run, the others the reverse.
        EXPECT_EQ(menu.Shown(at + "Entrance"), !row.bought);
        EXPECT_EQ(menu.Shown(at + "Rounds"), row.bought);
        EXPECT_EQ(menu.Text(at + (row.bought ? "Rounds" : "Entrance/Fee")), row.feeOrRounds);
        EXPECT_EQ(menu.Text(at + "Enter"), row.button);
    }
}

// Each step is taken on one run of the game and checked on the next, on the
// same data folder: the purchase, the run's matches (in the match scene
// against a bot: one won, two left by the back key), the claim.
TEST(ArenasTest, BuyingARunPlayingItAndClaimingItEachSurviveARestart) {
    engine::testing::TempFolder kept;
    const std::filesystem::path phone = kept.path() / "phone";
    const int price = 1;  // the first arena's
    int gems = 0;
    {
        ArenaMenu menu;
        ASSERT_TRUE(menu.Ready());
        auto& confirm = menu.Resolve<PopupConfirm>();
        // Short of gems: the exchange opens, nothing is asked or bought.
        menu.Resolve<GemManager>().Set(price - 1);
        // With a price of 1 the player holds 0 gems here, one short.
        menu.OpenList();
        menu.Enter(1);
        EXPECT_TRUE(menu.Opens(menu.Popup<PopupKeyExchange>()));
        EXPECT_FALSE(confirm.IsOpened);
        EXPECT_FALSE(menu.Arenas().GetProgression(1)->IsActive);
        // The exchange has to be closed before the list can be used for the second try.
        menu.Close(menu.Popup<PopupKeyExchange>());

        menu.Resolve<GemManager>().Set(8);
        menu.Enter(1);
        ASSERT_TRUE(menu.Opens(confirm));
        EXPECT_NE(confirm.Message().find("\nورودی: 1 الماس"), std::string::npos);
        confirm.Answer(true);
        ASSERT_TRUE(menu.Opens(menu.Detail()));
        EXPECT_EQ(SelectedArenaIndex::Ins().Index, 1);
        EXPECT_FALSE(menu.List().IsOpened);
        // Kept outside the block so the next run can be compared with it: 8 gems less the fee of 1
        // leaves 7.
        gems = menu.Gems();
        EXPECT_EQ(gems, 8 - price);
        menu.Keep(phone);
    }
    {
        ArenaMenu menu(phone);
        ASSERT_TRUE(menu.Ready());
        EXPECT_EQ(menu.Gems(), gems);
        EXPECT_TRUE(menu.Arenas().GetProgression(1)->IsActive);
        menu.PlayBotMatch(1);
        menu.WinTheMatch();
        menu.PlayBotMatch(1);
        menu.LeaveTheMatch();
        // The fields read arena, wins, losses and active: one match won and one left by the back
        // key.
        EXPECT_EQ(menu.Arenas().GetProgression(1), (ArenaProgress{1, 1, 1, true}));
        menu.Keep(phone);
    }
    int zub = 0;
    {
        ArenaMenu menu(phone);
        ASSERT_TRUE(menu.Ready());
        // Read straight after the restart, before another match changes it.
        EXPECT_EQ(menu.Arenas().GetProgression(1), (ArenaProgress{1, 1, 1, true}));
        menu.PlayBotMatch(1);
        menu.LeaveTheMatch();
        // The second loss ends the run; the menu reopens the arena with its claim.
        ASSERT_TRUE(menu.Opens(menu.Detail()));
        EXPECT_EQ(menu.Arenas().GetProgression(1), (ArenaProgress{1, 1, 2, true}));
        const std::string claim = "OnlineMatchPopups/PopupArenaDetail/Hull/GetPrize";
        ASSERT_TRUE(menu.Shown(claim));
        EXPECT_EQ(menu.Text(claim), "گرفتن جایزه و خروج");
        // Taken after the matches and just before the tap, so the difference of 8 comes from the
        // claim alone.
        zub = menu.Zub();
        menu.Tap(claim);
        menu.test.Advance(0.6);
        // 8 for the win, paid as it is granted; one win earns no checkpoint.
        EXPECT_EQ(menu.Zub(), zub + 8);
        EXPECT_TRUE(menu.Closes(menu.Detail()));
        // Read again because the next run must find the amount after the claim, not before it.
        zub = menu.Zub();
        menu.Keep(phone);
    }
    {
        ArenaMenu menu(phone);
        ASSERT_TRUE(menu.Ready());
        EXPECT_EQ(menu.Zub(), zub);
        // The claim clears the wins and losses and ends the run, so the arena has to be bought
        // again.
        EXPECT_EQ(menu.Arenas().GetProgression(1), (ArenaProgress{1, 0, 0, false}));
        // These count whole runs, not matches: the run had two lost matches, yet it adds 1 to the
        // losses.
        for (const auto key : {Progression::ARENA_1_DONE, Progression::DAILY_ARENA_1_DONE,
                               Progression::ARENA_1_LOSE, Progression::DAILY_ARENA_1_LOSE}) {
            EXPECT_EQ(ProgressionManager::Get(key), 1) << key;
        }
        EXPECT_EQ(ProgressionManager::Get(Progression::ARENA_1_WIN), 0);
        // This one counts matches: one won and two left, over two starts of the game.
        EXPECT_EQ(ProgressionManager::Get(Progression::PLAYING_ONLINE), 3);
        menu.OpenList();
        EXPECT_EQ(menu.Text(std::string(kList) + "Arena1/Enter"), "خرید و ورود");
    }
}

// The free-chat arena asks for its rules; refusing them leaves the arena.
TEST(ArenasTest, TheFreeChatArenaAsksForItsRulesAndRefusingThemGoesBackToTheList) {
    for (const bool agree : {true, false}) {
        SCOPED_TRACE(agree ? "agree" : "disagree");
        ArenaMenu menu;
        ASSERT_TRUE(menu.Ready());
        // Activated directly, so the purchase question does not come between Enter and the rules.
        menu.Arenas().Activate(3);
        menu.OpenList();
        menu.Enter(3);
        ASSERT_TRUE(menu.Opens(menu.Rules()));
        // The detail is already open beneath the rules and the arena already selected; a refusal
        // therefore has to undo both.
        EXPECT_TRUE(menu.Detail().IsOpened);
        EXPECT_EQ(SelectedArenaIndex::Ins().Index, 3);
        if (agree)
            Screenshot(menu, "arenas-chat-rules.png");
        // It must be answered: the back key leaves it up.
        menu.test.PressBack();
        // Gives a wrongly accepted back key time to close the popup before the check.
        menu.test.Advance(0.6);
        EXPECT_TRUE(menu.Rules().IsOpened);

        menu.Tap(std::string("OnlineMatchPopups/PopupChatAbuseAgreement/Hull/") +
                 (agree ? "Agree" : "Disagree"));
        EXPECT_TRUE(menu.Closes(menu.Rules()));
        menu.test.Advance(0.6);
        EXPECT_EQ(menu.Detail().IsOpened, agree);
        EXPECT_EQ(menu.List().IsOpened, !agree);
        if (agree)
            Screenshot(menu, "arenas-detail.png");
        // Refusing resets the selection to 0, while the run itself stays active and needs no
        // second payment.
        EXPECT_EQ(SelectedArenaIndex::Ins().Index, agree ? 3 : 0);
        EXPECT_TRUE(menu.Arenas().GetProgression(3)->IsActive) << "the run stays bought";
    }
}

TEST(ArenasTest, TheBoxFillsWithOnlineGamesAndEachHundredIsClaimable) {
    ArenaMenu menu;
    ASSERT_TRUE(menu.Ready());
    // Each box taken uses up 100 games: 250 played with 1 taken leaves 150. The count may pass
    // 100, but the bar stops at 1. The rows with 100 and 99 sit on either side of the claim limit.
    const struct {
        int played;
        int taken;
        int val;
        float bar;
        bool claimable;
    } boxes[] = {
        {250, 1, 150, 1.0f, true}, {100, 0, 100, 1.0f, true}, {99, 0, 99, 0.99f, false},
        {37, 0, 37, 0.37f, false}, {0, 0, 0, 0.0f, false},
    };
    for (const auto& box : boxes) {
        SCOPED_TRACE(std::to_string(box.played) + " played, " + std::to_string(box.taken) +
                     " taken");
        ProgressionManager::Set(Progression::PLAYING_ONLINE, box.played);
        ProgressionManager::Set(Progression::ONLINE_BOX_GOTTEN, box.taken);
        // The widgets read the box when the menu starts.
        menu.Load("MainMenu");
        menu.test.Advance(1);
        EXPECT_EQ(PluvoBox::Val(), box.val);
        EXPECT_EQ(PluvoBox::IsEnoughForPrize(), box.claimable);
        menu.OpenList();
        EXPECT_EQ(menu.Text(std::string(kList) + "PluvoBox/Count"),
                  "100 / " + std::to_string(box.val));
        menu.Tap(std::string(kList) + "PluvoBox/Open");
        ASSERT_TRUE(menu.Opens(menu.Box()));
        menu.test.Advance(0.6);
        EXPECT_FALSE(menu.List().IsOpened);
        // The count is not capped, so the first row reads "100 / 150" beside a full bar.
        EXPECT_EQ(menu.Text(std::string(kBox) + "Count"), "100 / " + std::to_string(box.val));
        EXPECT_NEAR(menu.Object(std::string(kBox) + "Fill").GetComponent<engine::Slider>()->Value(),
                    box.bar, 1e-5);
        // The claim button and the description take turns: exactly one of them is shown.
        EXPECT_EQ(menu.Shown(std::string(kBox) + "GetPrize"), box.claimable);
        EXPECT_EQ(menu.Shown(std::string(kBox) + "Description"), !box.claimable);
        if (box.val == 37)
            Screenshot(menu, "arenas-box.png");
        // Closing the box goes back to the list.
        menu.Box().Close(true).Forget();
        EXPECT_TRUE(menu.Opens(menu.List()));
        EXPECT_TRUE(menu.Closes(menu.Box()));
    }
}

TEST(ArenasTest, AFullBoxPaysOnceAndTheClaimSurvivesARestart) {
    engine::testing::TempFolder kept;
    const std::filesystem::path phone = kept.path() / "phone";
    int zub = 0;
    {
        ArenaMenu menu;
        ASSERT_TRUE(menu.Ready());
        // 250 games less one box already taken leaves 150: enough for one claim, with 50 left
        // over.
        ProgressionManager::Set(Progression::PLAYING_ONLINE, 250);
        ProgressionManager::Set(Progression::ONLINE_BOX_GOTTEN, 1);
        // The counters were set behind the widgets' backs, so the menu is loaded again to make
        // them read the new values.
        menu.Load("MainMenu");
        menu.test.Advance(1);
        menu.Box().Open();
        ASSERT_TRUE(menu.Opens(menu.Box()));
        menu.test.Advance(0.6);
        Screenshot(menu, "arenas-box-full.png");
        // The amount before the claim; the checks after it expect exactly 2500 more.
        zub = menu.Zub();
        const std::string claim = std::string(kBox) + "GetPrize";
        menu.Tap(claim);
        menu.test.Advance(0.2);
        // Paid as it is granted, with the box taken in the same step.
        EXPECT_EQ(menu.Zub(), zub + 2500);
        EXPECT_EQ(PluvoBox::Val(), 50);
        EXPECT_EQ(ProgressionManager::Get(Progression::ONLINE_BOX_GOTTEN), 2);
        EXPECT_EQ(ProgressionManager::Get(Progression::DAILY_ONLINE_BOX_GOTTEN), 1);
        // The widgets follow at once; the claim has gone.
        EXPECT_EQ(menu.Text(std::string(kBox) + "Count"), "100 / 50");
        EXPECT_FALSE(menu.Shown(claim));
        // A second claim finds the box no longer full.
        menu.Find<PluvoBoxPrizeManager>()->Check();
        menu.test.Advance(0.2);
        EXPECT_EQ(menu.Zub(), zub + 2500);
        EXPECT_EQ(ProgressionManager::Get(Progression::ONLINE_BOX_GOTTEN), 2);

        // The prize's popup closed, the menu starts again.
        auto& prize = menu.Resolve<PopupGoldPrize>();
        ASSERT_TRUE(menu.Opens(prize));
        menu.test.Advance(0.6);
        // The scene is already MainMenu, so its name cannot show that it was reloaded. The
        // reference to the old popup turns empty once that popup is destroyed, which does show it.
        const engine::Ref<PopupPluvoBox> before(menu.Box());
        menu.test.Tap(prize.closeButton->GetGameObject().GetTransform().Position());
        ASSERT_TRUE(menu.test.RunUntil([&] { return !before; }, 200));
        EXPECT_TRUE(menu.Reaches("MainMenu"));
        // Read after the reload, as the amount the restarted game must show.
        zub = menu.Zub();
        menu.Keep(phone);
    }
    {
        ArenaMenu menu(phone);
        ASSERT_TRUE(menu.Ready());
        EXPECT_EQ(menu.Zub(), zub);
        // The same 50 as before the restart: the taken box was saved together with the prize.
        EXPECT_EQ(PluvoBox::Val(), 50);
        EXPECT_FALSE(PluvoBox::IsEnoughForPrize());
    }
}

}  // namespace
}  // namespace game::testing
