/*
 * Feeds pointer, touch, key and text events to the input system and checks what it reports in the
 * frame that takes them in. Queued events show only after a step, while the pointer and back
 * helpers of the test runtime need none before the check. Press, release, back and typed text last
 * one frame, whereas the held state lasts from press to release. The later tests cover event
 * streams that do not pair up and input that arrives while blocked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

using engine::testing::TestRuntime;

TEST(InputSystemTest, PointerStateHoldsForTheFrameOfEachEvent) {
    TestRuntime test;
    InputSystem& input = test.input();
    struct Frame {
        bool down, held, up;
        Vec2 position;
    };
    std::vector<Frame> seen;
    // Called once after each frame, so the entries of seen line up with those of expected.
    const auto record = [&] {
        seen.push_back({input.GetMouseButtonDown(), input.GetMouseButton(),
                        input.GetMouseButtonUp(), input.PointerPosition()});
    };
    test.PointerDown({10, 20});
    record();
    test.Step();
    record();
    test.PointerMove({30, 40});
    record();
    test.PointerUp({50, 60});
    record();
    test.Step();
    record();
    // Down and held are both true in the frame of the press. In the frame of the release held is
    // already false, and the last position outlives the press.
    const std::vector<Frame> expected{{true, true, false, {10, 20}},
                                      {false, true, false, {10, 20}},
                                      {false, true, false, {30, 40}},
                                      {false, false, true, {50, 60}},
                                      {false, false, false, {50, 60}}};
    // Stops the test on a mismatch, since the loop indexes both lists by the size of one.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].down, expected[i].down);
        EXPECT_EQ(seen[i].held, expected[i].held);
        EXPECT_EQ(seen[i].up, expected[i].up);
        EXPECT_EQ(seen[i].position, expected[i].position);
    }
}

TEST(InputSystemTest, TheFirstFingerDrivesThePointerAndTouchesHaveTheirPhases) {
    TestRuntime test;
    InputSystem& input = test.input();
    // Only queues the event, so several touches can fall into the same frame.
    const auto touch = [&](InputEvent::Kind kind, int id, Vec2 at) {
        InputEvent e{kind, at};
        e.touchId = id;
        input.Queue(e);
    };
    touch(InputEvent::Kind::TouchDown, 7, {100, 100});
    test.Step();
    EXPECT_TRUE(input.GetMouseButtonDown());
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

    touch(InputEvent::Kind::TouchDown, 8,
          {-100, -100});  // a second finger leaves the pointer alone
    touch(InputEvent::Kind::TouchMove, 7, {120, 90});
    test.Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the move since the last frame: 120 - 100 = 20 and 90 - 100 = -10.
    EXPECT_EQ(input.GetTouch(0).delta, (Vec2{20, -10}));
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(input.PointerPosition(), (Vec2{120, 90}));

    touch(InputEvent::Kind::TouchUp, 7, {120, 90});
    test.Step();
    EXPECT_TRUE(input.GetMouseButtonUp());
    // An ended touch keeps its place for the frame of its release and is dropped in the next,
    // where the count falls to 1.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
    test.Step();
    EXPECT_EQ(input.TouchCount(), 1);
    EXPECT_FALSE(input.GetMouseButton());  // the second finger did not take over a press
}

TEST(InputSystemTest, TheBackKeyAndTypedTextLastOneFrame) {
    TestRuntime test;
    InputSystem& input = test.input();
    test.PressBack();
    EXPECT_TRUE(input.BackPressed());
    test.Step();
    EXPECT_FALSE(input.BackPressed());
    // Both pieces arrive in one frame and are joined in the order they were queued.
    input.QueueText("سل");
    input.QueueText("ام");
    test.Step();
    EXPECT_EQ(input.TextTyped(), "سلام");
    test.Step();
    EXPECT_EQ(input.TextTyped(), "");
}

TEST(InputSystemTest, ALostReleaseIsClosedBeforeTheNextPress) {
    TestRuntime test;
    InputSystem& input = test.input();
    input.QueuePointerDown({0, 0});
    input.QueuePointerDown({5, 5});
    input.QueuePointerUp({5, 5});
    input.QueuePointerUp({5, 5});  // one too many: dropped
    test.Step();
    std::vector<InputEvent::Kind> kinds;
    for (const InputEvent& e : input.PointerEvents())
        kinds.push_back(e.kind);
    // Four events went in and four come out, but not the same ones: a release is put in between
    // the two presses, and the surplus release at the end is gone.
    EXPECT_EQ(kinds, (std::vector<InputEvent::Kind>{
                         InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp,
                         InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}));
}

TEST(InputSystemTest, WhileBlockedOnlyReleasesOfEarlierPressesArrive) {
    TestRuntime test;
    InputSystem& input = test.input();
    test.PointerDown({0, 0});
    input.SetBlocked(true);
    test.PointerMove({50, 50});
    test.PressBack();
    EXPECT_FALSE(input.BackPressed());
    // The press came before the block, so its release still gets through and nothing stays held.
    // It also brings the position up to date, although the move was held back.
    test.PointerUp({50, 50});
    EXPECT_TRUE(input.GetMouseButtonUp());
    EXPECT_EQ(input.PointerPosition(), (Vec2{50, 50}));
    test.PointerDown({10, 10});
    EXPECT_FALSE(input.GetMouseButtonDown());
    EXPECT_FALSE(input.GetMouseButton());
    input.SetBlocked(false);
    // The press made while blocked left no state behind, so this one counts as new.
    test.PointerDown({10, 10});
    EXPECT_TRUE(input.GetMouseButtonDown());
}

}  // namespace
}  // namespace engine
