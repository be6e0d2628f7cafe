/*
 * Guards texts that act as storage keys, asset labels, observer keys and resource paths, where a
 * changed character would point at different data. Progression keys are checked in pairs, a
 * lasting one and its daily twin, and then for uniqueness across the whole table. The remaining
 * tests compare literal texts and the way longer paths are put together from their bases.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "game/core/AddressableLables.h"
#include "game/core/ObserverKey.h"
#include "game/core/Paths.h"
#include "game/core/Progression.h"

namespace game {
namespace {

using P = Progression;

// The counter store clears every key containing "Daily" each day: a daily twin must be
// "Daily" + its key, and a lasting key must never contain "Daily".
TEST(ProgressionTest, DailyTwinsArePrefixedAndLastingKeysAreNot) {
    // One counter under two keys; the daily key must be the lasting one with "Daily" in front, as
    // PLAYING_OFFLINE and DAILY_PLAYING_OFFLINE are.
    struct Pair {
        std::string_view lasting;
        std::string_view daily;
    };
    constexpr Pair kPairs[] = {
        {P::PLAYING_OFFLINE, P::DAILY_PLAYING_OFFLINE},
        {P::PLAYING_ONLINE, P::DAILY_PLAYING_ONLINE},
        {P::ONLINE_BOX_GOTTEN, P::DAILY_ONLINE_BOX_GOTTEN},
        {P::INVITATION_DONE, P::DAILY_INVITATION_DONE},
        {P::ARENA_1_WIN, P::DAILY_ARENA_1_WIN},
        {P::ARENA_1_LOSE, P::DAILY_ARENA_1_LOSE},
        {P::ARENA_1_DONE, P::DAILY_ARENA_1_DONE},
        {P::ARENA_2_WIN, P::DAILY_ARENA_2_WIN},
        {P::ARENA_2_LOSE, P::DAILY_ARENA_2_LOSE},
        {P::ARENA_2_DONE, P::DAILY_ARENA_2_DONE},
        {P::ARENA_3_WIN, P::DAILY_ARENA_3_WIN},
        {P::ARENA_3_LOSE, P::DAILY_ARENA_3_LOSE},
        {P::ARENA_3_DONE, P::DAILY_ARENA_3_DONE},
        {P::EXTRA_WORD_FOUND, P::DAILY_EXTRA_WORD_FOUND},
        {P::EXTRA_WORD_PRIZE_GOTTEN, P::DAILY_EXTRA_WORD_PRIZE_GOTTEN},
    };
    // This key has no daily twin in the table, so it goes into the set by hand and gets its own
    // check for "Daily".
    std::set<std::string_view> keys{P::OFFLINE_SUDOKU_LEVEL};
    EXPECT_EQ(P::OFFLINE_SUDOKU_LEVEL.find("Daily"), std::string_view::npos);
    for (const auto& p : kPairs) {
        SCOPED_TRACE(p.lasting);
        EXPECT_EQ(p.lasting.find("Daily"), std::string_view::npos);
        EXPECT_EQ(p.daily, "Daily" + std::string(p.lasting));
        keys.insert(p.lasting);
        keys.insert(p.daily);
    }
    // A set drops repeats, so its size shows whether two keys are equal: 15 pairs give 30 keys,
    // and the level key makes 31. A new pair raises both sides together.
    EXPECT_EQ(keys.size(), 2 * std::size(kPairs) + 1) << "two counters share a key";
}

// Stored or catalogued texts that do not follow their field names.
TEST(StoredKeysTest, TextsThatDifferFromTheirFieldNames) {
    // The expected texts are spelled out here and not derived from the constants, so an edit to a
    // constant shows up as a mismatch.
    struct Case {
        std::string_view actual;
        std::string_view expected;
    };
    constexpr Case kCases[] = {
        {P::INVITATION_DONE, "FriendInvitation"},
        {P::DAILY_INVITATION_DONE, "DailyFriendInvitation"},
        {AddressableLables::LEVEL_ORDER, "LevelOrders"},
        {AddressableLables::FULL_BODY, "Fullbody"},
        {AddressableLables::Button, "Btn"},
        {ObserverKey::GLORY_HALL_ON_SELECT_BTN, "GloryHallOnSelectBtn"},
        {ObserverKey::ON_BUYING_PREMIUM_CHAT, "Chat_OnBuyPremium"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(PathsTest, DeeperPathsJoinTheirBasesAndEveryPathEndsWithASlash) {
    EXPECT_EQ(Paths::POPUPS, std::string(Paths::PREFABS) + "Popups/");
    // The right side is built from the base constant, so moving PREFABS without moving the deeper
    // path fails.
    EXPECT_EQ(Paths::TUTORIAL_STEPS, std::string(Paths::PREFABS) + "Tutorial/" + "Steps/");
    EXPECT_EQ(Paths::AVATARS, std::string(Paths::SPRITES) + "avatars/");
    for (std::string_view path :
         {Paths::PREFABS, Paths::SPRITES, Paths::MUSICS, Paths::POPUPS,
          Paths::MESSAGE_FEATURED_IMAGE, Paths::AVATARS, Paths::QUEST_ICONS, Paths::THEMES,
          Paths::GOLD_SHOP_ICONS, Paths::THUMBNAILS, Paths::GLORY_HALL_ICONS, Paths::TUTORIAL,
          Paths::TUTORIAL_STEPS}) {
        SCOPED_TRACE(path);
        // This must stop the test before back() is called, since back() on an empty view is
        // undefined.
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.back(), '/');
        // A doubled slash would appear if a base that ends in a slash were joined to a part that
        // begins with one.
        EXPECT_EQ(path.find("//"), std::string_view::npos);
    }
}

}  // namespace
}  // namespace game
