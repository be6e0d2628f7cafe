/*
 * Checks where the player's nickname and older identity values are read from and written to, using
 * a started game with an open database. PropertiesRig seeds the database rows and the preference
 * key before the game starts, and the tests then go through the singletons. A nickname is read
 * from preferences first and from the database second, but is written to preferences only, while
 * the identity values are read from and written to their database rows.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/DeviceInfo.h"
#include "game/core/Defaults.h"
#include "game/economy/LegacyIdentity.h"
#include "game/economy/NicknameManager.h"
#include "game/persistence/CPrefsManager.h"
#include "tests/game/economy/EconomyTestRuntime.h"

namespace game {
namespace {

using Rows = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Repeats whole texts, not bytes: 30 times a two-byte Persian letter gives 60 bytes but 30 code
// points. Zero times gives an empty string.
std::string Repeat(std::string_view text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// A started game whose database is open, with fresh singletons.
struct PropertiesRig {
    // Keeps the game alive for the test; the singletons reached through Ins() are only used while
    // a rig exists.
    testing::EconomyTestRuntime rig;
    explicit PropertiesRig(const Rows& rows = {},
                           std::optional<std::string> storedNickname = std::nullopt) {
        // Rows and key go in before Install, so the game starts with them as if an earlier run had
        // left them.
        rig.SeedPrefsRows(rows);
        if (storedNickname)
            rig.test.prefs().SetString(NicknameManager::prefKey, *storedNickname);
        rig.Install(nullptr);
        EXPECT_TRUE(rig.WaitForDb());
    }
};

TEST(NicknameManager, TheStoredKeyWinsThenTheLegacyRowThenTheDefault) {
    const struct Case {
        const char* name;
        Rows rows;
        // nullopt means no key at all. An empty string is a stored choice and wins over the legacy
        // row, just as an empty legacy row wins over the default.
        std::optional<std::string> key;
        std::string nickname;
    } cases[] = {
        {"fresh install", {}, std::nullopt, std::string(Defaults::DEFAULT_NICKNAME)},
        {"legacy row", {{"Nickname", "روباه"}}, std::nullopt, "روباه"},
        {"empty legacy row", {{"Nickname", ""}}, std::nullopt, ""},
        {"stored key", {{"Nickname", "روباه"}}, "گرگ", "گرگ"},
        {"empty stored key", {{"Nickname", "روباه"}}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PropertiesRig rig(c.rows, c.key);
        EXPECT_EQ(NicknameManager::Ins().Nickname(), c.nickname);
        // Reading the legacy row does not move it into player prefs.
        EXPECT_EQ(rig.rig.test.prefs().HasKey(NicknameManager::prefKey), c.key.has_value());
    }
}

TEST(NicknameManager, SetStoresOneShortLineWithoutControlCharacters) {
    const struct Case {
        const char* name;
        std::string typed;
        // Control characters and line separators are dropped and the rest closes up, so
        // "علی\nرضا\t\r" becomes one word. A zero-width non-joiner is kept, as Persian spelling
        // needs it. A byte that is not valid UTF-8 is replaced by U+FFFD, not dropped. The length
        // limit counts code points, so both long cases end with kMaxLength letters whatever their
        // size in bytes.
        std::string stored;
    } cases[] = {
        {"Persian with a zero-width non-joiner", "می\u200cخواهم", "می\u200cخواهم"},
        {"empty", "", ""},
        {"spaces are kept", " علی ", " علی "},
        {"line breaks and tabs", "علی\nرضا\t\r", "علیرضا"},
        {"other control characters",
         std::string("a\x01"
                     "b\x7f"
                     "c\u0085d\u2028"),
         "abcd"},
        {"invalid UTF-8", "a\xff", "a\uFFFD"},
        {"too long", Repeat("x", 40), Repeat("x", NicknameManager::kMaxLength)},
        // Cut at code points, never inside a letter.
        {"too long in Persian", Repeat("ب", 30), Repeat("ب", NicknameManager::kMaxLength)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PropertiesRig rig;
        NicknameManager::Ins().Set(c.typed);
        EXPECT_EQ(NicknameManager::Ins().Nickname(), c.stored);
        // Set stores the cleaned text, not the typed one; the fallback "none" would show if
        // nothing had been stored for the empty name.
        EXPECT_EQ(rig.rig.test.prefs().GetString(NicknameManager::prefKey, "none"), c.stored);
    }
}

TEST(LegacyIdentity, EachReadsItsRowOrItsDefaultAndWritesTheRow) {
    {
        // The inner block ends this game before the second rig starts, so the second half cannot
        // see values written here.
        PropertiesRig fresh;
        EXPECT_EQ(UserIdManager::Ins().UserId(), "DefaultUserId");
        // Without a row the username falls back to the device's id, while the user id falls back
        // to a fixed text.
        EXPECT_EQ(UserNameManager::Ins().Username(),
                  fresh.rig.runtime.Services().Get<engine::DeviceInfo>().UniqueId());
        EXPECT_EQ(PlayerGuid::Ins().Guid(), "");
        UserIdManager::Ins().SetUserId("u-1");
        UserNameManager::Ins().SetUsername("name-1");
        // With no guid known yet, the one passed in is written to the row.
        PlayerGuid::Ins().CheckForServerSync("guid-1");
        EXPECT_EQ(CPrefsManager::Get(EPrefsType::UserId), "u-1");
        EXPECT_EQ(CPrefsManager::Get(EPrefsType::UserName), "name-1");
        EXPECT_EQ(CPrefsManager::Get(EPrefsType::PlayerGuid), "guid-1");
    }
    // The values differ from those written above, so a leftover from the first game could not pass
    // for a row that was read.
    PropertiesRig stored({{"UserId", "u-2"}, {"UserName", "name-2"}, {"PlayerGuid", "guid-2"}});
    EXPECT_EQ(UserIdManager::Ins().UserId(), "u-2");
    EXPECT_EQ(UserNameManager::Ins().Username(), "name-2");
    EXPECT_EQ(PlayerGuid::Ins().Guid(), "guid-2");
}

}  // namespace
}  // namespace game
