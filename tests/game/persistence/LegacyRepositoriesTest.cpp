/*
 * Runs the avatar, quest, glory hall and extra-word repositories of a QuorelContext over rows
 * inserted with plain SQL, so reading and changing are checked on data the repositories did not
 * write. The fixture opens a fresh copy of the seed database for each test, fills it, and hands
 * its orm to the context. Tests act through the context and, where the stored form matters, read
 * the file back with RawRows.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/persistence/QuorelContext.h"
#include "tests/game/persistence/PersistenceTestSupport.h"

namespace game {
namespace {

using testing::RawExec;
using testing::RawRows;
using Rows = std::vector<std::vector<std::string>>;

// Rows of an older installation, written as that scheme wrote them.
class LegacyRepositoriesTest : public ::testing::Test {
protected:
    LegacyRepositoriesTest() {
        // This switch is global, so the destructor turns it back on for the tests that follow.
        engine::Log::SetStandardErrorEnabled(false);
        // The quest and glory hall rows give no Id, so SQLite numbers them in the order written
        // here. The quest with target 6 therefore comes before the unfinished one with target 3,
        // which QuestSteps depends on.
        RawExec(
            db.File(),
            "INSERT INTO AvatarShopDAO VALUES ('fox', 10, 'Zub', 'روباه', '', 'Owned'),"
            " ('owl', 20, 'Zub', 'جغد', '', 'ForSale'), ('cat', 0, 'Zub', 'گربه', '', 'Bought');"
            "INSERT INTO QuestDAO (Key, Target, IsDone) VALUES"
            " ('PlayingOffline', 1, 1), ('PlayingOffline', 5, 1), ('PlayingOffline', 6, 0),"
            " ('DailyPlayingOnline', 2, 1), ('dailyThing', 3, 1), ('PlayingOffline', 3, 0);"
            "INSERT INTO GloryHallDAO (Key, Title, Target, Status) VALUES"
            " ('Arena1Win', 'قهرمان', 10, 'Selected'), ('Arena1Win', 'استاد', 20, 'Completed'),"
            " ('ExtraWordFound', 'کاشف', 5, 'Available');"
            "INSERT INTO ExtraWordDAO (ExtraWord, IsFound) VALUES ('کتاب', 1), ('قلم', 0);");
    }

    ~LegacyRepositoriesTest() override { engine::Log::SetStandardErrorEnabled(true); }

    engine::LogCapture log;
    testing::GameDatabase db;
    // Built from db.orm, so it has to stay declared after db.
    QuorelContext context{db.orm};
};

TEST_F(LegacyRepositoriesTest, OwningAnAvatarLeavesExactlyOneOwned) {
    auto& avatars = context.AvatarShop();
    // The previously owned fox drops to Bought, while owl, which was not owned, keeps ForSale.
    avatars.Own("cat");
    EXPECT_EQ(RawRows(db.File(), "SELECT Sku, Status FROM AvatarShopDAO ORDER BY Sku"),
              (Rows{{"cat", "Owned"}, {"fox", "Bought"}, {"owl", "ForSale"}}));
    EXPECT_EQ(avatars.GetOwned()->Sku, "cat");
    avatars.MakeFreeIfIsForSale("owl");
    avatars.MakeFreeIfIsForSale("fox");  // not for sale: unchanged
    EXPECT_EQ(avatars.Get("owl")->Status, "Bought");
    EXPECT_EQ(avatars.Get("fox")->Status, "Bought");
    EXPECT_EQ(avatars.Count(), 3);
    avatars.Truncate();
    EXPECT_TRUE(avatars.GetAll().empty());
}

TEST_F(LegacyRepositoriesTest, QuestSteps) {
    auto& quests = context.Quest();
    const auto available = quests.GetAvailable();
    // Two PlayingOffline steps are not done, targets 6 and 3, yet only one step comes back for the
    // key.
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0].Target, 6);  // the first not-done step in table order
    EXPECT_EQ(quests.GetDoneQuantity(), 4);
    // The target is not used.
    EXPECT_EQ(quests.GetFirstUnCompleted("PlayingOffline", 99)->Target, 6);

    // Marks the skipped step with target 3 as done too, and stops before 6.
    quests.DoneTill("PlayingOffline", 5);
    EXPECT_TRUE(quests.Get("PlayingOffline", 3)->IsDone);
    EXPECT_FALSE(quests.Get("PlayingOffline", 6)->IsDone);

    const auto progress = quests.GetProgressForServer();
    // One entry per key; for PlayingOffline it is the highest done target, 5, not the first or the
    // last row.
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress[0].Key, "PlayingOffline");
    EXPECT_EQ(progress[0].Target, 5);

    // Letter case decides here: DailyPlayingOnline is reset, dailyThing stays done.
    quests.ResetDailyQuests();
    EXPECT_FALSE(quests.Get("DailyPlayingOnline", 2)->IsDone);
    EXPECT_TRUE(quests.Get("dailyThing", 3)->IsDone);
}

TEST_F(LegacyRepositoriesTest, GloryHallAndExtraWords) {
    auto& hall = context.GloryHall();
    // Selected counts as done along with Completed, so the two Arena1Win rows give 2 and the
    // Available one is left out.
    EXPECT_EQ(hall.GetDoneQuantity(), 2);
    EXPECT_EQ(hall.GetSelected()->Title, "قهرمان");
    hall.SetStatus("ExtraWordFound", 5, "Completed");
    EXPECT_EQ(hall.GetDoneQuantity(), 3);
    EXPECT_EQ(hall.GetName("Arena1Win", 20), "استاد");
    EXPECT_EQ(hall.GetName("Arena1Win", 30), std::nullopt);

    const auto found = context.ExtraWord().GetAllFound();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].ExtraWord, "کتاب");
}

}  // namespace
}  // namespace game
