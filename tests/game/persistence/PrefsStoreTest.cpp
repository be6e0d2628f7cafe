/*
 * Checks the key-value preferences kept in PrefsDAO through the static CPrefsManager calls. Those
 * calls take no database argument; they work on the context that exists at the time, which the
 * fixture creates for each test. Values are set, read back and, where the stored row matters,
 * looked up with RawRows.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/Log.h"
#include "game/persistence/CPrefsManager.h"
#include "game/persistence/QuorelContext.h"
#include "tests/game/persistence/PersistenceTestSupport.h"

namespace game {
namespace {

using testing::RawRows;
using Rows = std::vector<std::vector<std::string>>;

class PrefsStoreTest : public ::testing::Test {
protected:
    testing::GameDatabase db;
    // Never used by name: its existence is what makes the static calls work. It is built on db.orm
    // and so comes after db.
    QuorelContext context{db.orm};
};

struct PrefCase {
    std::string key;
    std::optional<std::string> value;
    std::string read;  // what Get gives afterwards
    bool has;
};

TEST_F(PrefsStoreTest, ValuesComeBackAsStoredAndHasNeedsText) {
    // Has asks for non-empty text, not for a row: the empty string and the NULL are both stored
    // yet give false, while a single space gives true.
    const std::vector<PrefCase> cases = {
        {"Nickname", "O'Brien's \"fox\"", "O'Brien's \"fox\"", true},
        {"UserName", "سارا ‌رضایی", "سارا ‌رضایی", true},
        {"نام", "مقدار", "مقدار", true},
        {"it's a key", "v", "v", true},
        {"TUTORIAL_IS_SKIPPED", "", "", false},
        {"IS_USED_TELEGRAM", " ", " ", true},
        {"PlayerGuid", std::nullopt, "", false},
    };
    for (const auto& c : cases) {
        CPrefsManager::Set(c.key, c.value);
        EXPECT_EQ(CPrefsManager::Get(c.key), c.read) << c.key;
        EXPECT_EQ(CPrefsManager::Has(c.key), c.has) << c.key;
    }
    // They survive a restart.
    db.Reopen();
    for (const auto& c : cases)
        EXPECT_EQ(CPrefsManager::Get(c.key), c.read) << c.key;
    // The row exists and holds a real NULL, although Get returns "" for it.
    EXPECT_EQ(RawRows(db.File(), "SELECT Value FROM PrefsDAO WHERE Key = 'PlayerGuid'"),
              (Rows{{"NULL"}}));
}

TEST_F(PrefsStoreTest, MissingKeyGivesNothing) {
    // A key without a row gives an empty optional, which sets it apart from a stored NULL, read as
    // "".
    EXPECT_EQ(CPrefsManager::Get("UserId"), std::nullopt);
    EXPECT_FALSE(CPrefsManager::Has("UserId"));
    // False because no row was removed.
    EXPECT_FALSE(CPrefsManager::Delete(EPrefsType::UserId));
}

TEST_F(PrefsStoreTest, SetTwiceKeepsOneRowWithTheSecondValue) {
    // The second Set replaces the row with the same key, so the count never grows beyond one.
    CPrefsManager::Set(EPrefsType::QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN, "1");
    CPrefsManager::Set(EPrefsType::QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN, "2");
    EXPECT_EQ(RawRows(db.File(), "SELECT * FROM PrefsDAO"),
              (Rows{{"QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN", "2"}}));
    EXPECT_TRUE(CPrefsManager::Delete(EPrefsType::QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN));
    EXPECT_FALSE(CPrefsManager::Has(EPrefsType::QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN));
}

// Two enumerators with one value cannot be told apart at run time, so both have the same name and
// share one row. A value set through one is read, and overwritten, through the other.
TEST_F(PrefsStoreTest, BothMembersWithValue68AddressLevelOrderNumber) {
    EXPECT_EQ(ToString(EPrefsType::PLUVOBOX_PRIZE_GOTTEN_TIMES), "LevelOrderNumber");
    EXPECT_EQ(ToString(EPrefsType::LevelOrderNumber), "LevelOrderNumber");
    CPrefsManager::Set(EPrefsType::PLUVOBOX_PRIZE_GOTTEN_TIMES, "3");
    EXPECT_EQ(CPrefsManager::Get(EPrefsType::LevelOrderNumber), "3");
    EXPECT_EQ(CPrefsManager::Get("LevelOrderNumber"), "3");
    // Keys are compared exactly, letter case included.
    EXPECT_FALSE(CPrefsManager::Has("levelOrderNumber"));
    EXPECT_EQ(RawRows(db.File(), "SELECT Key FROM PrefsDAO"), (Rows{{"LevelOrderNumber"}}));
}

// Plain TEST without the fixture, so no context exists. When it runs in one process after the
// fixture tests, it also relies on their contexts having withdrawn on destruction.
TEST(PrefsStore, CallsBeforeTheDatabaseContextExistsThrow) {
    EXPECT_THROW(CPrefsManager::Get("Nickname"), std::logic_error);
}

}  // namespace
}  // namespace game
