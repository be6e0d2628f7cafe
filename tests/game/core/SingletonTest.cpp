/*
 * Tests two kinds of singleton and the component that keeps an object across scenes. An instance
 * of the plain kind belongs to the current runtime: it is made at first access, replaced under the
 * next runtime and unavailable without one. The component kind is claimed by the first Board to
 * wake and is reached through a pointer, null while nobody holds the claim. The variables made and
 * failNext are shared across runtimes, so the tests set them before use.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/core/DontDestroyOnLoad.h"
#include "game/core/SimpleSingleton.h"
#include "game/core/SingletonExistingMono.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game {
namespace {

// Atomic because a faulty first access could run the constructor on several threads at once, and
// the count must still be right.
std::atomic<int> made{0};

class Counter : public SimpleSingleton<Counter> {
public:
    Counter() { ++made; }
    int seenByInit = 0;
    int inits = 0;

protected:
    void Init() override {
        // Reading 7 shows that Init runs after the members are initialised; a call from the base
        // class constructor would come too early and would not reach this override.
        seenByInit = defaultValue;
        ++inits;
    }

private:
    int defaultValue = 7;
};

TEST(SimpleSingletonTest, OneInstanceInitOnceEvenUnderConcurrentFirstAccess) {
    testing::CoreTestRuntime core;
    made = 0;
    std::vector<Counter*> seen(8);
    std::vector<std::thread> threads;
    // The vector already has its eight slots, so each thread writes to an element of its own and
    // nothing moves.
    for (auto& slot : seen)
        threads.emplace_back([&slot] { slot = &Counter::Ins(); });
    for (auto& thread : threads)
        thread.join();
    for (Counter* c : seen)
        EXPECT_EQ(c, &Counter::Ins());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Counter::Ins().inits, 1);
    EXPECT_EQ(Counter::Ins().seenByInit, 7);
}

TEST(SimpleSingletonTest, EachRuntimeHasAnInstanceOfItsOwn) {
    made = 0;
    {
        testing::CoreTestRuntime first;
        // Marks the first instance, so that reading 7 under the second runtime proves it is a
        // different object.
        Counter::Ins().seenByInit = 99;
        EXPECT_EQ(&Counter::Ins(), &Counter::Ins());
    }
    EXPECT_THROW(Counter::Ins(), std::logic_error);  // no runtime, no instance
    testing::CoreTestRuntime second;
    EXPECT_EQ(Counter::Ins().seenByInit, 7);
    EXPECT_EQ(Counter::Ins().inits, 1);
    // One instance for each runtime; the access between them threw without making another.
    EXPECT_EQ(made, 2);
}

bool failNext = true;

class Fragile : public SimpleSingleton<Fragile> {
protected:
    void Init() override {
        if (failNext)
            throw std::runtime_error("resource missing");
    }
};

TEST(SimpleSingletonTest, AFailedConstructionIsReportedAgainUntilTheNextRuntime) {
    {
        testing::CoreTestRuntime core;
        failNext = true;
        EXPECT_THROW(Fragile::Ins(), std::runtime_error);
        failNext = false;
        // The cause is gone by now, yet access still throws, so the failure is remembered and Init
        // is not simply tried again.
        EXPECT_THROW(Fragile::Ins(), std::runtime_error);
    }
    testing::CoreTestRuntime next;
    EXPECT_NO_THROW(Fragile::Ins());
}

class Board : public SingletonExistingMono<Board> {
public:
    int ownWakes = 0;

protected:
    void Awake() override {
        // The base call makes the claim or asks for the object's destruction. It returns normally
        // in both cases, so the line after it runs for a duplicate too.
        SingletonExistingMono<Board>::Awake();
        ++ownWakes;
    }
};

class SingletonExistingMonoTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"One", "Two"}) {
            test.runtime().RegisterScene(name, [](engine::Scene&) {});
        }
        test.runtime().Boot("One");
    }
    Board& AddBoard(const char* name) {
        // The board wakes while it is being added, so the tests can check the claim without a
        // step.
        return test.runtime().CreateObject(name).AddComponent<Board>();
    }
    testing::CoreTestRuntime core;
    engine::testing::TestRuntime& test = core.test;
};

TEST_F(SingletonExistingMonoTest, FirstToWakeClaimsLaterOnesDestroyTheirObject) {
    EXPECT_EQ(Board::Ins(), nullptr);
    Board& first = AddBoard("first");
    Board& second = AddBoard("second");
    EXPECT_EQ(Board::Ins(), &first);
    EXPECT_TRUE(second.GetGameObject().IsDestroyRequested());
    EXPECT_EQ(second.ownWakes, 1);  // the subclass's wake work still ran
    // Destruction is only requested on waking; this step carries it out.
    test.Step();
    EXPECT_EQ(test.runtime().FindObject("second"), nullptr);
    EXPECT_EQ(Board::Ins(), &first);
}

TEST_F(SingletonExistingMonoTest, ClaimMovesToTheNextSceneAfterAnUnload) {
    AddBoard("first");
    test.runtime().LoadScene("Two");
    test.Step();
    // The holder went with its scene and must give up the claim, or the next board would be
    // treated as a duplicate and destroyed.
    EXPECT_EQ(Board::Ins(), nullptr);
    Board& next = AddBoard("next");
    EXPECT_EQ(Board::Ins(), &next);
    EXPECT_FALSE(next.GetGameObject().IsDestroyRequested());
}

TEST_F(SingletonExistingMonoTest, DontDestroyOnLoadKeepsItsObject) {
    engine::GameObject& kept = test.runtime().CreateObject("kept");
    // The component needs no further call to keep its object, and the pointer comparison below
    // shows it is the same object, not a copy.
    kept.AddComponent<DontDestroyOnLoad>();
    test.runtime().LoadScene("Two");
    test.Step();
    EXPECT_EQ(test.runtime().FindObject("kept"), &kept);
}

}  // namespace
}  // namespace game
