/*
 * Drives the rate-us offer, the profile forms and labels, and the free-coin button through a whole
 * simulated game. The rigs write stored state first, then install the bindings, then wait for
 * loading, because the components under test take their state from preferences and the database as
 * they come up. Tests act through public calls, taps or a form's submit button, run frames or
 * simulated seconds so that popups and callbacks can finish, and then compare preferences, label
 * texts, opened links and popups. RateRig, ProfileRig and FreeCoinButtonRig keep plain pointers or
 * references into the runtime they own, so what they hand out is valid only while the rig lives.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <climits>

#include <filesystem>
#include <string>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/Defaults.h"
#include "game/core/Mechanism.h"
#include "game/core/ObserverKey.h"
#include "game/core/UserMessages.h"
#include "game/economy/FreeCoinAdCounter.h"
#include "game/economy/FreeCoinOffer.h"
#include "game/economy/NicknameManager.h"
#include "game/economy/ProfileForms.h"
#include "game/economy/ProfileWidgets.h"
#include "game/economy/RateButtons.h"
#include "game/economy/RateUsHistory.h"
#include "game/economy/VexaAd.h"
#include "game/economy/ZubManager.h"
#include "game/persistence/CPrefsManager.h"
#include "game/persistence/GloryHallRepository.h"
#include "game/persistence/QuorelContext.h"
#include "tests/game/economy/GoldPrizeBindings.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game {
namespace {

using testing::FrontEndTestRuntime;

// The database an older installation left: the shipped seed and these statements.
void WriteDatabase(FrontEndTestRuntime& f, const std::string& statements) {
    // Call this before Install, so that the game finds the file when it opens its database.
    // copy_file without options refuses to overwrite, so a runtime can take this call only once.
    const auto file = f.test.dataFolder() / "Quorel.db";
    std::filesystem::copy_file(f.test.paths().PackageFolder() / "Quorel.db", file);
    sqlite3* db = nullptr;
    // ASSERT_EQ returns from this helper alone and the calling rig carries on, so a failure here
    // shows up again as failed expectations later.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // sqlite3_exec runs a semicolon-separated list in order and stops at the first error, which
    // lets a rig pass several updates in one string.
    EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Returns the outcome instead of asserting, because rig constructors call it too: the ASSERT
// macros return from the function and cannot be used in a constructor.
bool WaitForDb(FrontEndTestRuntime& f) {
    auto& context = f.Resolve<QuorelContext>();
    return f.test.RunUntil([&context] { return context.IsDbInitialized(); });
}

// A component of the active scene, injected by the application-wide container.
template <class C>
C& Make(FrontEndTestRuntime& f) {
    // The factory below sets this while Instantiate runs, and it is dereferenced right after, so
    // the factory must have been called by the time Instantiate returns.
    C* made = nullptr;
    f.Container().Instantiate(
        [&](engine::GameObject& parent) -> engine::GameObject& {
            // The component sits on a child of a new "Holder" object, so repeated calls never
            // share a parent. Callers fill in fields such as nickName or Mode after Make returns
            // and before the next Step, in which the component starts.
            engine::GameObject& object = parent.CreateChild("Made");
            made = &object.AddComponent<C>();
            return object;
        },
        f.runtime.CreateObject("Holder"));
    return *made;
}

// ---- Rate us ----

struct RateRig {
    // Owns the container and everything resolved from it; history below is a borrowed pointer into
    // it.
    FrontEndTestRuntime f;
    RateUsHistory* history = nullptr;
    // The count is a preference value of whatever type, so that a test can store text where a
    // number is expected. nullopt leaves the key absent, which is not the same state as a stored
    // 0.
    explicit RateRig(std::optional<engine::PlayerPrefs::Value> storedCount,
                     const std::string& statements = "") {
        // Both the preference and the database have to be written before Install, since the
        // history is bound Eager and is created there.
        if (storedCount)
            f.test.prefs().Set(RateUsHistory::popupRateCountPrefKey, *storedCount);
        WriteDatabase(f, statements);
        // The popup is put on the container's root, not in a scene, so a reference to it can still
        // be used after LoadScene.
        f.Install([](engine::Container& c) {
            EquipRateUsPopup(c.Root());
            BindDatabaseServices(c);
            c.Bind<RateUsHistory>().FromNewComponentOnRoot().Eager();
        });
        history = &f.Resolve<RateUsHistory>();
        EXPECT_TRUE(WaitForDb(f));
        // One more frame once the database is open: the legacy-flag test reads the preferences
        // straight after construction and expects the move to be done.
        f.test.Step();
    }
    bool PopupOpened() { return f.Resolve<PopupRateUs>().IsOpened; }
};

// The offer depends on the count being a multiple of ten, with 0 included: 9 + 1 = 10 and 19 + 1 =
// 20 are offered, while 5 + 1 = 6 and 11 are not. Each case gets its own rig, because a Show uses
// up the scene's offer.
TEST(RateUsHistory, TheOfferComesEveryTenthLevelOnceAScene) {
    const struct Case {
        const char* name;
        std::optional<int> stored;
        int victories;
        bool offered;
    } cases[] = {
        {"9, then a victory", 9, 1, true},
        {"10 before any victory", 10, 0, true},
        {"nothing counted yet", std::nullopt, 0, true},
        {"11", 11, 0, false},
        {"19, then a victory", 19, 1, true},
        {"5, then a victory", 5, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RateRig rig(c.stored);
        for (int i = 0; i < c.victories; ++i)
            rig.history->IncrementLevelCounter();
        // An absent key reads as 0, so the nullopt case expects 0 + 0.
        EXPECT_EQ(rig.f.test.prefs().GetInt(RateUsHistory::popupRateCountPrefKey),
                  c.stored.value_or(0) + c.victories);
        // The return value and the popup's state must agree; callers can rely on the result to
        // know whether something opened.
        EXPECT_EQ(rig.history->Show(), c.offered);
        EXPECT_EQ(rig.PopupOpened(), c.offered);
        // The scene's one offer is used up, opened or not.
        EXPECT_FALSE(rig.history->Show());
    }
}

// A stored count of another type or at the top of its range: read as what it can
// be, and never carried past the top.
TEST(RateUsHistory, AStoredCountIsReadWithinItsRange) {
    const struct Case {
        const char* name;
        engine::PlayerPrefs::Value stored;
        // Text is parsed, so "9" gives 9 + 1 = 10. A negative count is taken as 0 and gives 1, not
        // -3. INT_MAX stays where it is, since adding one would overflow.
        int after;  // one victory later
    } cases[] = {
        {"text", std::string("9"), 10},
        {"negative", -4, 1},
        {"at the top", INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RateRig rig(c.stored);
        rig.history->IncrementLevelCounter();
        EXPECT_EQ(rig.f.test.prefs().GetInt(RateUsHistory::popupRateCountPrefKey), c.after);
    }
}

// The count stays at 10 through the first two offers, so the second one comes from the scene
// change alone.
TEST(RateUsHistory, ANewSceneMayOfferAgainUntilTheGameIsRated) {
    RateRig rig(10);
    EXPECT_TRUE(rig.history->Show());
    rig.f.runtime.LoadScene("Map");
    // The frame lets the scene change take effect before Show is asked again.
    rig.f.test.Step();
    EXPECT_TRUE(rig.history->Show());
    rig.history->SetAsRated();
    rig.f.runtime.LoadScene("MainMenu");
    rig.f.test.Step();
    EXPECT_FALSE(rig.history->Show());
    rig.history->IncrementLevelCounter();
    // Rating ends the offers but not the counting: 10 + 1 = 11 is still stored.
    EXPECT_EQ(rig.f.test.prefs().GetInt(RateUsHistory::popupRateCountPrefKey), 11);
    // The rated flag is kept as the text "true", so it is read with GetString and not as a number.
    EXPECT_EQ(rig.f.test.prefs().GetString(RateUsHistory::isRatedAppPrefKey), "true");
}

TEST(RateUsHistory, ThePopupsButtonRatesClosesOpensTheStorePageAndEndsTheOffer) {
    RateRig rig(10);
    // ASSERT, because the tap further down needs a popup that is really open.
    ASSERT_TRUE(rig.history->Show());
    rig.f.test.Advance(1.0);  // opened
    PopupRateUs& popup = rig.f.Resolve<PopupRateUs>();
    ASSERT_TRUE(popup.rateButton);
    // The tap goes to the button's position on screen, so this also covers the button being
    // reachable there and wired to its action.
    rig.f.test.Tap(popup.rateButton->GetTransform().Position());
    EXPECT_TRUE(rig.history->IsRated());
    EXPECT_EQ(rig.f.test.prefs().GetString(RateUsHistory::isRatedAppPrefKey), "true");
    // The store page opens once the popup has closed.
    EXPECT_TRUE(rig.f.test.intents().OpenedUrls().empty());
    // Closing takes several frames, so the test waits for the link instead of counting frames; the
    // popup must already be closed when it appears.
    ASSERT_TRUE(rig.f.test.RunUntil([&] { return !rig.f.test.intents().OpenedUrls().empty(); }));
    EXPECT_FALSE(popup.IsOpened);
    const auto& app = rig.f.test.runtime().Services().Get<engine::AppInfo>();
    EXPECT_EQ(rig.f.test.intents().OpenedUrls(),
              std::vector<std::string>{app.StorePage("myket") + app.applicationId});

    // Ten more levels and a new scene: no offer any more.
    for (int i = 0; i < RateUsHistory::kLevelsBetweenOffers; ++i)
        rig.history->IncrementLevelCounter();
    rig.f.runtime.LoadScene("Map");
    rig.f.test.Step();
    // The count is 20 here and the scene is new, so the rated flag is the only thing left that can
    // refuse the offer.
    EXPECT_FALSE(rig.history->Show());
    EXPECT_FALSE(popup.IsOpened);
}

TEST(RateUsHistory, TheLegacyRatedFlagMovesIntoPlayerPrefsOnceTheDatabaseOpens) {
    for (const char* value : {"true", ""}) {
        SCOPED_TRACE(value);
        RateRig rig(std::nullopt,
                    std::string("INSERT INTO PrefsDAO VALUES ('IS_RATED_APP', '") + value + "');");
        // Both results follow the same condition: a row with text is copied and counts as rated, a
        // row without text creates no key and leaves the game unrated.
        EXPECT_EQ(rig.f.test.prefs().HasKey(RateUsHistory::isRatedAppPrefKey), *value != '\0');
        EXPECT_EQ(rig.history->IsRated(), *value != '\0');
    }
}

// ---- Profile ----

struct ProfileRig {
    FrontEndTestRuntime f;
    ProfileRig() {
        // The three quantities differ so that a label reading the wrong row is noticed. An UPDATE
        // that matches no row still succeeds in SQLite, so a key absent from the seed would only
        // show in the label checks.
        WriteDatabase(f,
                      "UPDATE ProgressionDAO SET Progress = 12 WHERE Key = 'PlayingOffline';"
                      "UPDATE ProgressionDAO SET Progress = 7 WHERE Key = 'OfflineSudokuLevel';"
                      "UPDATE ProgressionDAO SET Progress = 3 WHERE Key = 'PlayingOnline';");
        f.Install([](engine::Container& c) {
            BindDatabaseServices(c);
            // Eager starts the repository with the game; its items arrive later, so a test that
            // needs them waits for IsLoaded.
            c.Bind<FileRepository::GloryHallRepository>().FromNewComponentOnRoot().Eager();
        });
        EXPECT_TRUE(WaitForDb(f));
    }
    // Every label gets its own object, so two widgets never write to the same text.
    engine::Text& Label() { return f.runtime.CreateObject("Label").AddComponent<engine::Text>(); }
};

// The form and its consumers meet only through the observer key: the popup sends the typed text
// under it, ProfileNicknameChanger stores the nickname, and UiSyncNicknameChange redraws its
// label.
TEST(ProfileNicknameChanger, ASubmittedNicknameIsStoredConfirmedAndRedrawn) {
    for (const std::string& typed :
         {std::string("گرگ"), std::string(""), std::string("علی\nرضا")}) {
        SCOPED_TRACE(typed);
        ProfileRig rig;
        FrontEndTestRuntime& f = rig.f;
        // The returned reference is not needed; the component only has to exist to receive the
        // submit.
        Make<ProfileNicknameChanger>(f);
        auto& redrawn = Make<UiSyncNicknameChange>(f);
        redrawn.nickName = &rig.Label();
        // Lets both components start before the form sends anything.
        f.test.Step();
        auto& input = f.Resolve<PopupInput>();
        input.Show("نام", std::string(ObserverKey::To_send_profile_nickname_change), false);
        f.test.Advance(0.5);
        input.textInput->SetText(typed);
        input.submitButton->OnClick().Invoke();
        // The expected text comes from Clean itself, so this test checks the path from form to
        // label and not the cleaning rules.
        const std::string stored = NicknameManager::Clean(typed);
        // The fallback "none" tells an absent key from a nickname stored as empty text.
        EXPECT_EQ(f.test.prefs().GetString(NicknameManager::prefKey, "none"), stored);
        // No frame has run since the click, so storing and redrawing must both happen inside
        // Invoke. Only the popups need the half second that follows.
        EXPECT_EQ(redrawn.nickName->GetText(), stored);
        f.test.Advance(0.5);
        EXPECT_FALSE(input.IsOpened);
        auto& message = f.Resolve<PopupMessage>();
        EXPECT_TRUE(message.IsOpened);
        EXPECT_EQ(message.messageText->GetText(), UserMessages::NICKNAME_SUCCESSFULLY_CHANGED);
    }
}

// A used invitation is checked before the code is looked at, so an empty code after earlier use
// gets the "used before" notice and not the "cannot be null" one.
TEST(RePresenterManager, AnswersWithItsNoticesAndKeepsTheFormOpen) {
    const struct Case {
        const char* name;
        bool usedBefore;
        std::string code;
        // nullopt means that no message popup may open at all.
        std::optional<std::string_view> notice;
    } cases[] = {
        {"used before, with a code", true, "ABC", UserMessages::YOU_USE_INVITATION_BEFORE},
        {"used before, empty", true, "", UserMessages::YOU_USE_INVITATION_BEFORE},
        {"empty", false, "", UserMessages::VALUE_CANNOT_BE_NULL},
        {"a code", false, "ABC", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontEndTestRuntime f;
        WriteDatabase(
            f, c.usedBefore ? "INSERT INTO PrefsDAO VALUES ('IS_USED_INVITATION', '1');" : "");
        f.Install(BindDatabaseServices);
        // The used-invitation flag is a database row, so the answer is only meaningful once the
        // database is open.
        ASSERT_TRUE(WaitForDb(f));
        Make<RePresenterManager>(f);
        f.test.Step();
        auto& input = f.Resolve<PopupInput>();
        input.Show("کد", std::string(ObserverKey::OnPresenterCodeSubmit), false);
        f.test.Advance(0.5);
        input.textInput->SetText(c.code);
        input.submitButton->OnClick().Invoke();
        f.test.Advance(0.5);
        auto& message = f.Resolve<PopupMessage>();
        EXPECT_EQ(message.IsOpened, c.notice.has_value());
        if (c.notice) {
            EXPECT_EQ(message.messageText->GetText(), *c.notice);
        }
        // Holds in all four cases, unlike the nickname form, which closes after its submit.
        EXPECT_TRUE(input.IsOpened);
    }
}

TEST(ProfileWidgets, EachLabelShowsItsValueWhenItStarts) {
    ProfileRig rig;
    FrontEndTestRuntime& f = rig.f;
    NicknameManager::Ins().Set("روباه");
    auto& hall = f.Resolve<FileRepository::GloryHallRepository>();
    // The honor label looks for a selected title in the repository, and the items are needed below
    // to select one.
    ASSERT_TRUE(f.test.RunUntil([&] { return hall.IsLoaded(); }));

    auto& nickname = Make<UiSyncNickname>(f);
    nickname.nickName = &rig.Label();
    auto& username = Make<UiSyncUsername>(f);
    username.text = &rig.Label();
    auto& words = Make<UiSyncOfflineLevelQuantity>(f);
    words.text = &rig.Label();
    auto& sudoku = Make<UiSyncOfflineLevelQuantity>(f);
    sudoku.text = &rig.Label();
    // Set before the first Step, because the label picks its quantity when it starts. The words
    // widget keeps the default mode and shows 12, this one shows 7.
    sudoku.Mode = EOfflineGameMode::Sudoku;
    auto& online = Make<UiSyncOnlinePlayQuantity>(f);
    online.text = &rig.Label();
    auto& honor = Make<UiSyncHonorName>(f);
    honor.honorName = &rig.Label();
    f.test.Step();
    EXPECT_EQ(nickname.nickName->GetText(), "روباه");
    EXPECT_EQ(username.text->GetText(), f.runtime.Services().Get<engine::DeviceInfo>().UniqueId());
    EXPECT_EQ(words.text->GetText(), "12");
    EXPECT_EQ(sudoku.text->GetText(), "7");
    EXPECT_EQ(online.text->GetText(), "3");
    // No title has been selected yet, so the default name is shown.
    EXPECT_EQ(honor.honorName->GetText(), Defaults::HONOR_NAME);

    const auto& title = hall.Items().front();
    // A title is addressed by key and target together, and "Selected" is the status that the honor
    // label looks for.
    hall.SetStatus(title.Key, title.Target, "Selected");
    // A new widget is made because the earlier one has already read its value at start.
    auto& chosen = Make<UiSyncHonorName>(f);
    chosen.honorName = &rig.Label();
    f.test.Step();
    EXPECT_EQ(chosen.honorName->GetText(), title.Title);
}

// ---- The free-coin button ----

struct FreeCoinButtonRig {
    // The order in the constructor matters: the wallet is loaded and the ad layer's own request is
    // over before the button exists, so scripted outcomes and balances belong to the button.
    FrontEndTestRuntime f;
    ZubManager* zub = nullptr;
    BtnTapsellAd* button = nullptr;
    FreeCoinButtonRig() {
        f.Install([](engine::Container& c) {
            testing::BindGoldPrizes(c);
            c.Bind<VexaAd>().FromNewComponentOnRoot().Eager();
        });
        zub = &f.Resolve<ZubManager>();
        EXPECT_TRUE(f.test.RunUntil([this] { return zub->IsLoaded(); }));
        // Past the preload of the ad layer, so the script below is the button's.
        f.test.Advance(1.2);
        button = &Make<BtnTapsellAd>(f);
    }
    // Scripts one outcome for one press. The eight frames carry the request, the showing and the
    // payment to their end, so callers can check the result at once.
    void TapAndWatch(engine::SimulatedAdNetwork::Outcome outcome) {
        f.test.ads().Script({outcome});
        button->ClickAction();
        f.test.StepFrames(8);
    }
    void TakePrize() {
        auto& popup = f.Resolve<PopupGoldPrize>();
        ASSERT_TRUE(popup.IsOpened);
        // Closes the popup by code and waits for the returned task, so that the next press meets
        // no prize popup on screen.
        auto closing = popup.Close(true);
        ASSERT_TRUE(f.test.RunUntil([&] { return closing.IsDone(); }));
    }
    // A closed popup gives an empty string, so comparing with empty text means that no notice is
    // shown, even if the label still holds an older one.
    std::string Message() {
        auto& message = f.Resolve<PopupMessage>();
        return message.IsOpened ? message.messageText->GetText() : std::string();
    }
};

TEST(BtnTapsellAd, TwoWatchedVideosADayPayTwentyFiveEachThenTheLimitIsShown) {
    using Outcome = engine::SimulatedAdNetwork::Outcome;
    FreeCoinButtonRig rig;
    const int start = rig.zub->Quantity();
    rig.TapAndWatch(Outcome::Watched);
    // The used chance and the prize are stored together while its popup is still
    // shown: a process that dies now loses neither.
    EXPECT_EQ(rig.f.test.prefs().GetInt(ZubManager::prefKey), start + 25);
    // The used chances are stored as text, hence "1" and not 1.
    EXPECT_EQ(CPrefsManager::Get(EPrefsType::QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN), "1");
    rig.TakePrize();
    EXPECT_EQ(rig.zub->Quantity(), start + 25);
    // Closed early: nothing is paid and the chance is kept.
    rig.TapAndWatch(Outcome::ClosedEarly);
    EXPECT_FALSE(rig.f.Resolve<PopupGoldPrize>().IsOpened);
    EXPECT_EQ(rig.Message(), "");
    rig.TapAndWatch(Outcome::Watched);
    rig.TakePrize();
    // Three presses, two paid: 25 + 0 + 25 = 50. The early close used no chance, or this third
    // press would have been refused.
    EXPECT_EQ(rig.zub->Quantity(), start + 50);

    // Taken before the press over the limit, so that an unchanged number proves the limit is
    // checked before the ad network is asked.
    const std::size_t calls = rig.f.test.ads().Calls().size();
    rig.button->ClickAction();
    rig.f.test.StepFrames(3);
    EXPECT_EQ(rig.Message(), UserMessages::YOU_ONLY_ALLOW_TO_WATCH_2_ADS_EACH_DAY);
    EXPECT_EQ(rig.f.test.ads().Calls().size(), calls);  // no video asked for
    EXPECT_EQ(rig.zub->Quantity(), start + 50);
}

TEST(BtnTapsellAd, AVideoThatCannotBeHadOrShownShowsTheProblemNotice) {
    using Outcome = engine::SimulatedAdNetwork::Outcome;
    for (const Outcome outcome : {Outcome::RequestFails, Outcome::ShowFails}) {
        // The enum is cast because the trace message needs something printable.
        SCOPED_TRACE(static_cast<int>(outcome));
        FreeCoinButtonRig rig;
        rig.TapAndWatch(outcome);
        EXPECT_EQ(rig.Message(), UserMessages::THERE_IS_A_PROBLEM_TRY_AGAIN_LATER);
        EXPECT_FALSE(rig.f.Resolve<PopupGoldPrize>().IsOpened);
        // A failure when requesting or when showing costs the player no chance.
        EXPECT_EQ(FreeCoinAdCounter::Ins().UsedChanceQuantity(), 0);
    }
}

}  // namespace
}  // namespace game
