/*
 * Checks how finished levels turn into grade and XP, and how gained XP raises the grade and tells
 * the widgets. XpRig seeds the counters, installs the runtime and then records level-up events and
 * HUD calls, so tests can compare the managers' state with what was announced. Grade and XP live
 * in two singletons that work together: the grade sets the XP maximum, and filling that maximum
 * raises the grade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/core/Mechanism.h"
#include "game/core/ObserverKey.h"
#include "game/core/Progression.h"
#include "game/economy/GradeManager.h"
#include "game/economy/XpManager.h"
#include "tests/game/economy/EconomyTestRuntime.h"

namespace game {
namespace {

// Levels after the first are worth 10 XP, and leaving grade g costs 10 times g. For 10 levels that
// is 90 XP; taking off 10, 20 and 30 leaves 30 at grade 4. Zero or fewer levels stay at grade 1
// with negative XP, so -4 gives -50.
TEST(XpManagerTest, CalculateSplitsLevelsIntoGradeAndXp) {
    const struct {
        int levels;
        int grade;
        long long xp;
    } cases[] = {
        {1, 1, 0},   {2, 2, 0},     {3, 2, 10},    {4, 3, 0},   {5, 3, 10},
        {10, 4, 30}, {100, 14, 80}, {101, 14, 90}, {0, 1, -10}, {-4, 1, -50},
    };
    for (const auto& c : cases) {
        const auto [grade, xp] = XpManager::Calculate(c.levels);
        EXPECT_EQ(grade, c.grade) << c.levels;
        EXPECT_EQ(xp, c.xp) << c.levels;
    }
}

// Counters in the real database, fresh singletons, and the widgets' slots
// recorded.
struct XpRig {
    testing::EconomyTestRuntime rig;
    std::vector<std::string> grades;
    std::vector<std::string> xpTexts;
    int levelUps = 0;

    // The counters go in before Install because the managers read them on first use.
    explicit XpRig(int playingOffline, int sudokuLevels) {
        rig.SeedCounters({{std::string(Progression::PLAYING_OFFLINE), playingOffline},
                          {std::string(Progression::OFFLINE_SUDOKU_LEVEL), sudokuLevels}});
        rig.Install(nullptr);
        // EXPECT_TRUE and not ASSERT_TRUE, which cannot be used in a constructor.
        EXPECT_TRUE(rig.WaitForDb());
        // This handler and the HUD slots below capture the rig, so it must not be moved and has to
        // outlive their use.
        Mechanism::Ins().Listen(ObserverKey::OnLevelUp,
                                EventHandler::Bound(*this, "count", [this] { ++levelUps; }), 0,
                                true, false);
        GradeManager::Ins().SetHudSync([this](const std::string& g) { grades.push_back(g); });
        XpManager::Ins().SetTextHudSync([this](double xp, double max) {
            xpTexts.push_back(std::to_string(int(xp)) + "/" + std::to_string(int(max)));
        });
    }
};

TEST(XpManagerTest, FirstUseReadsTheCounters) {
    XpRig x(10, 3);  // grade from 10 word levels, XP from 13 levels in all
    // Calculate(10) gives grade 4; the Sudoku levels do not count towards the grade.
    EXPECT_EQ(GradeManager::Ins().Grade, 4);
    EXPECT_EQ(XpManager::Ins().GetQuantity(), 20);  // Calculate(13) = (5, 20)
    // The maximum is 10 times the grade held by GradeManager, 4, not the 5 that Calculate(13)
    // would give.
    EXPECT_EQ(XpManager::Ins().GetMaxXp(), 40);
}

TEST(XpManagerTest, AddLevelsUpAndTellsTheWidgets) {
    const struct {
        int playingOffline;
        int before;  // first Add, which stays within the grade
        int grade;
        double xp;
        const char* hud;
        int levelUps;
    } cases[] = {
        {1, 5, 2, 5, "5/20", 1},   // grade 1 with 5 XP, + 10
        {2, 15, 3, 5, "5/30", 1},  // grade 2 with 15 XP, + 10
        {2, 0, 2, 10, "10/20", 0},
    };
    for (const auto& c : cases) {
        XpRig x(c.playingOffline, 0);
        XpManager& xp = XpManager::Ins();
        // Brings the XP to the case's starting point. The records are then cleared so that just
        // the second Add is judged.
        xp.Add(c.before);
        x.grades.clear();
        x.xpTexts.clear();
        xp.Add(10);
        EXPECT_EQ(GradeManager::Ins().Grade, c.grade);
        EXPECT_EQ(xp.GetQuantity(), c.xp);
        // One text per Add, even with a level-up: 5 + 10 is 15, the maximum of 10 comes off, and
        // "5/20" is shown once with the new maximum.
        EXPECT_EQ(x.xpTexts, std::vector<std::string>{c.hud});
        EXPECT_EQ(x.levelUps, c.levelUps);
        EXPECT_EQ(x.grades.size(), static_cast<std::size_t>(c.levelUps));
        if (c.levelUps == 1) {
            EXPECT_EQ(x.grades[0], std::to_string(c.grade));
        }
    }
}

// One word level and a hundred Sudoku levels: grade 1 (maximum 10) with 90 XP.
// The level-up event reaches CheckForLevelUp again through its subscription;
// that inner pass must not take off the old maximum again (grade 11).
TEST(XpManagerTest, ALevelUpDoesNotReenterItself) {
    XpRig x(1, 100);
    ASSERT_EQ(XpManager::Ins().GetQuantity(), 90);
    XpManager::Ins().Add(10);  // 100 XP: 90 left at grade 2, 70 at 3, 40 at 4, 0 at 5
    // Exactly reaching the maximum is enough to rise: 40 XP at grade 4 become 0 at grade 5.
    EXPECT_EQ(GradeManager::Ins().Grade, 5);
    EXPECT_EQ(XpManager::Ins().GetQuantity(), 0);
    EXPECT_EQ(XpManager::Ins().GetMaxXp(), 50);
    // Grades passed on the way are announced one by one, not just the last.
    EXPECT_EQ(x.grades, (std::vector<std::string>{"2", "3", "4", "5"}));
    EXPECT_EQ(x.levelUps, 4);
}

TEST(GradeManagerTest, CheckWithBackendOnlyRaises) {
    XpRig x(4, 0);  // grade 3
    GradeManager& grade = GradeManager::Ins();
    // A lower grade from the backend is ignored.
    grade.CheckWithBackend(2);
    EXPECT_EQ(grade.Grade, 3);
    grade.CheckWithBackend(7);
    EXPECT_EQ(grade.Grade, 7);
    // Raising the grade to the backend's 7 is silent, with no HUD call and no level-up event;
    // AddOne below makes both.
    EXPECT_TRUE(x.grades.empty());
    EXPECT_EQ(x.levelUps, 0);
    grade.AddOne();
    EXPECT_EQ(x.grades, std::vector<std::string>{"8"});
    EXPECT_EQ(x.levelUps, 1);
}

// A bare component whose lifetime the HUD slots can be tied to.
struct Widget : engine::Component {};

TEST(GradeManagerTest, ASlotNeverCallsADestroyedWidget) {
    XpRig x(1, 0);
    engine::GameObject& object = x.rig.runtime.CreateObject("Grade widget");
    const Widget& widget = object.AddComponent<Widget>();
    int calls = 0;
    // The widget passed along with the callback is its owner: once it is destroyed, the slot must
    // stay quiet.
    GradeManager::Ins().SetHudSync([&calls](const std::string&) { ++calls; }, &widget);
    XpManager::Ins().SetSliderHudSync([&calls](double, double) { ++calls; }, &widget);
    XpManager::Ins().Add(10);
    // Ten XP fill grade 1, so the grade slot and the slider slot are called once each.
    EXPECT_EQ(calls, 2);
    object.Destroy();
    // A step passes so that the destruction has taken effect before the next Add.
    x.rig.test.Step();
    // Twenty XP fill grade 2 and would reach both slots again; the grade still rises to 3 while
    // the count stays at 2.
    XpManager::Ins().Add(20);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(GradeManager::Ins().Grade, 3);
}

}  // namespace
}  // namespace game
