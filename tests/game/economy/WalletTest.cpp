/*
 * Checks how the coin and gem wallets load, change, announce and save their balances. WalletRig
 * creates both in a container and waits until they are loaded; Announcements collects the values
 * they publish afterwards. Tests put player prefs or legacy rows in place before the wallets are
 * created, because loading reads them, and then compare the balance in memory with the one stored
 * under "zub" or "gem".
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/Mechanism.h"
#include "game/core/ObserverKey.h"
#include "game/economy/GemManager.h"
#include "game/economy/ZubManager.h"
#include "game/persistence/CPrefsManager.h"
#include "tests/game/economy/EconomyTestRuntime.h"

namespace game {
namespace {

// Records what a wallet announces.
struct Announcements {
    std::vector<std::string> values;
    // The handler captures this object, so it must stay where it is while subscribed. Values
    // arrive as text, and std::get would throw for an argument of another type.
    void Listen(std::string_view key) {
        Mechanism::Ins().Listen(
            key,
            EventHandler::Bound(
                *this, key,
                [this](const EventArg& arg) { values.push_back(std::get<std::string>(arg)); }),
            0, true, false);
    }
};

struct WalletRig {
    testing::EconomyTestRuntime rig;
    ZubManager* zub = nullptr;
    GemManager* gem = nullptr;
    Announcements coins;
    Announcements keys;

    // Waits for both wallets, so it suits tests in which both can load.
    void Start() {
        rig.Install([](engine::Container& c) {
            c.Bind<ZubManager>().FromNewComponentOnRoot().Eager();
            c.Bind<GemManager>().FromNewComponentOnRoot().Eager();
        });
        zub = &rig.Container().Resolve<ZubManager>();
        gem = &rig.Container().Resolve<GemManager>();
        ASSERT_TRUE(rig.test.RunUntil([this] { return zub->IsLoaded() && gem->IsLoaded(); }));
        // Listening starts after loading, so the lists hold what the test's own changes announce
        // and nothing from start-up.
        coins.Listen(ObserverKey::OnCoinChanged);
        keys.Listen(ObserverKey::OnKeyChanged);
    }
};

// Without a usable row the wallets start at 100 and 8. A legacy text is parsed with spaces
// allowed, so " 3 " gives 3, and a negative one becomes 0. A key already in player prefs wins: 7
// stays 7 although the row says 250.
TEST(WalletTest, FirstLoadMovesTheLegacyRowOnce) {
    const struct Case {
        const char* name;
        std::optional<int> storedKey;                   // "zub" and "gem" already in player prefs
        std::optional<std::optional<std::string>> row;  // legacy rows; outer empty = no row
        int zub;
        int gem;
    } cases[] = {
        {"fresh install", std::nullopt, std::nullopt, 100, 8},
        {"empty rows", std::nullopt, std::optional<std::string>(""), 100, 8},
        {"null rows", std::nullopt, std::optional<std::string>(), 100, 8},
        {"legacy balance", std::nullopt, std::optional<std::string>("250"), 250, 250},
        {"legacy balance with spaces", std::nullopt, std::optional<std::string>(" 3 "), 3, 3},
        {"negative legacy balance", std::nullopt, std::optional<std::string>("-3"), 0, 0},
        {"moved before: the key wins", 7, std::optional<std::string>("250"), 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WalletRig w;
        if (c.row) {
            // Both rows get the same text, which is why a moved balance is the same number in both
            // wallets.
            w.rig.SeedPrefsRows({{"CoinQuantity", *c.row}, {"KeyQuantity", *c.row}});
        }
        if (c.storedKey) {
            w.rig.test.prefs().SetInt("zub", *c.storedKey);
            w.rig.test.prefs().SetInt("gem", *c.storedKey);
        }
        w.Start();
        EXPECT_EQ(w.zub->Quantity(), c.zub);
        EXPECT_EQ(w.gem->Quantity(), c.gem);
        // INT_MIN as the fallback keeps a key that was never written from passing as a balance.
        EXPECT_EQ(w.rig.test.prefs().GetInt("zub", INT_MIN), c.zub);
        EXPECT_EQ(w.rig.test.prefs().GetInt("gem", INT_MIN), c.gem);
        // The row is left as it was.
        ASSERT_TRUE(w.rig.WaitForDb());
        // A missing row and a null row both compare as an empty string here.
        EXPECT_EQ(CPrefsManager::Get(EPrefsType::CoinQuantity).value_or(""),
                  c.row.value_or(std::nullopt).value_or(""));
    }
}

TEST(WalletTest, ALegacyRowThatIsNoNumberLeavesZeroAndWritesNothing) {
    WalletRig w;
    w.rig.SeedPrefsRows({{"CoinQuantity", "abc"}, {"KeyQuantity", "12"}});
    // Installs the wallets itself because WalletRig::Start would wait for both, and the coin
    // wallet does not finish loading from "abc".
    w.rig.Install([](engine::Container& c) {
        c.Bind<ZubManager>().FromNewComponentOnRoot().Eager();
        c.Bind<GemManager>().FromNewComponentOnRoot().Eager();
    });
    auto& gem = w.rig.Container().Resolve<GemManager>();
    auto& zub = w.rig.Container().Resolve<ZubManager>();
    // Waits for the gem wallet alone; its row "12" must load although the other row is unreadable.
    ASSERT_TRUE(w.rig.test.RunUntil([&gem] { return gem.IsLoaded(); }));
    // Extra frames give the coin wallet the chance to load, so the check below is not merely too
    // early.
    w.rig.test.StepFrames(3);
    EXPECT_FALSE(zub.IsLoaded());
    EXPECT_EQ(zub.Quantity(), 0);
    EXPECT_FALSE(w.rig.test.prefs().HasKey("zub"));
    EXPECT_TRUE(w.rig.test.log().ContainsAt(engine::LogLevel::Error, "'abc'"));
    EXPECT_EQ(gem.Quantity(), 12);
}

// A balance stored with another type is read as what it can be, or kept aside and
// said; a negative one is not taken as it is.
TEST(WalletTest, AStoredBalanceOfAnotherTypeIsReadOrKeptAsideNeverLostUnseen) {
    const struct Case {
        const char* name;
        engine::PlayerPrefs::Value stored;
        int balance;
        // True where no balance can be made of the value: 8.5 is not rounded but leaves 0, with
        // the original kept under "zub.unreadable". Text beyond the int range is still a number
        // and is cut to INT_MAX instead.
        bool keptAside;
    } cases[] = {
        {"int", 830, 830, false},
        {"whole float", 830.0f, 830, false},
        {"text of a number", std::string("830"), 830, false},
        {"negative", -40, 0, false},
        {"negative text", std::string("-40"), 0, false},
        {"text beyond 32 bits", std::string("99999999999"), INT_MAX, false},
        {"fraction", 8.5f, 0, true},
        {"text", std::string("abc"), 0, true},
        {"empty text", std::string(""), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WalletRig w;
        w.rig.test.prefs().Set("zub", c.stored);
        w.Start();
        EXPECT_EQ(w.zub->Quantity(), c.balance);
        if (c.keptAside) {
            // The value kept aside must equal the stored one, so nothing about it is lost.
            EXPECT_EQ(w.rig.test.prefs().AllValues().at("zub.unreadable"), c.stored);
            EXPECT_TRUE(w.rig.test.log().ContainsAt(engine::LogLevel::Error, "zub.unreadable"));
        } else {
            EXPECT_FALSE(w.rig.test.prefs().HasKey("zub.unreadable"));
        }
        // The wallet must stay usable after an odd load: 830 becomes 831 and 0 becomes 1 in the
        // prefs, now readable as an int, while INT_MAX stays where it is.
        w.zub->Add(1);
        EXPECT_EQ(w.rig.test.prefs().GetInt("zub"), c.balance + (c.balance < INT_MAX ? 1 : 0));
    }
}

TEST(WalletTest, ReduceRefusesToGoBelowZeroWithoutASound) {
    WalletRig w;
    w.rig.test.prefs().SetInt("zub", 45);
    w.Start();

    EXPECT_TRUE(w.zub->HasEnough(45));
    // The fraction counts: cutting 45.5 down to 45 would wrongly report enough.
    EXPECT_FALSE(w.zub->HasEnough(45.5));
    EXPECT_FALSE(w.zub->Reduce(46));
    EXPECT_EQ(w.zub->Quantity(), 45);
    // A refused Reduce leaves the balance, the stored value and the listeners untouched.
    EXPECT_TRUE(w.coins.values.empty());
    EXPECT_EQ(w.rig.test.prefs().GetInt("zub"), 45);

    EXPECT_TRUE(w.zub->Reduce(45));
    EXPECT_EQ(w.zub->Quantity(), 0);
    EXPECT_EQ(w.coins.values, std::vector<std::string>{"0"});
    // The fallback -1 tells a stored zero from a missing key.
    EXPECT_EQ(w.rig.test.prefs().GetInt("zub", -1), 0);
}

TEST(WalletTest, AddAnnouncesAndSavesSetOnlySaves) {
    WalletRig w;
    w.Start();
    w.gem->Add(4);
    // A fresh gem wallet holds 8, so adding 4 announces 12, once.
    EXPECT_EQ(w.keys.values, std::vector<std::string>{"12"});
    EXPECT_EQ(w.rig.test.prefs().GetInt("gem"), 12);
    EXPECT_TRUE(w.gem->Has(12));

    w.zub->Set(500);
    // Set changes and saves the balance without an event, so listeners are not told of it.
    EXPECT_TRUE(w.coins.values.empty());
    EXPECT_EQ(w.zub->Quantity(), 500);
    EXPECT_EQ(w.rig.test.prefs().GetInt("zub"), 500);
}

// Sums that leave the int range stop at its end instead of wrapping. 0 minus INT_MIN would be
// 2147483648, one more than INT_MAX, so the balance stops at 2147483647; negating INT_MIN as an
// int would already overflow.
TEST(WalletTest, BalancesStopAtTheEndsOfTheirRange) {
    const struct Case {
        int start;
        bool add;  // else Reduce
        int value;
        int expected;
    } cases[] = {
        {100, true, INT_MAX, INT_MAX}, {INT_MAX, true, 1, INT_MAX}, {-5, true, INT_MIN, INT_MIN},
        {0, false, INT_MIN, INT_MAX},  // taking away a negative amount adds it
        {10, false, -5, 15},
    };
    for (const Case& c : cases) {
        WalletRig w;
        w.rig.test.prefs().SetInt("zub", c.start);
        w.Start();
        if (c.add)
            w.zub->Add(c.value);
        else
            EXPECT_TRUE(w.zub->Reduce(c.value));
        EXPECT_EQ(w.zub->Quantity(), c.expected) << c.start << (c.add ? " + " : " - ") << c.value;
    }
}

}  // namespace
}  // namespace game
