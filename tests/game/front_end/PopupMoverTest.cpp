/*
 * Runs a popup mover through its moves in and out with simulated time, checking the window, the
 * busy state and the returned tasks on the way. The rig's moves take 0.3 s, so the tests advance
 * to just before or just after that to look at both sides of a move's end. Scene loads in the
 * middle of a move show how the scale and position types differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/front_end/PopupMover.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game {
namespace {

using testing::FrontEndTestRuntime;

// A mover with its window, in the persistent scene so scene loads reach it.
struct MoverRig {
    FrontEndTestRuntime f;
    PopupMover* mover = nullptr;
    engine::GameObject* window = nullptr;

    explicit MoverRig(PopupMovingType type = PopupMovingType::scale) {
        // Comes first, because AddInjected further down needs the installed container.
        f.Install();
        engine::GameObject& holder = f.runtime.CreateObject("Mover");
        f.runtime.DontDestroyOnLoad(holder);
        window = &holder.CreateChild("Window");
        window->GetTransform().SetSize({800, 600});
        window->GetTransform().SetLocalScale(0);
        window->SetActive(false);
        mover = &f.test.AddInjected<PopupMover>(holder);
        // The window, time and type are set before the Step below, so they are in place when the
        // mover starts.
        mover->PopupWindow = window;
        mover->time = 0.3f;
        mover->Type = type;
        f.test.Step();  // the mover starts
    }
};

TEST(PopupMoverTest, ComeWaitsForTheRunningMoveAndGoIsDroppedWhileBusy) {
    MoverRig m;
    std::vector<std::string> steps;
    engine::Task<> first = m.mover->Come([&steps] { steps.push_back("first in"); }, false);
    // Come runs its callback as its move begins. The first is therefore logged before its call
    // returns, while this one has to wait its turn.
    engine::Task<> second = m.mover->Come([&steps] { steps.push_back("second in"); }, false);
    EXPECT_EQ(steps, std::vector<std::string>{"first in"});
    EXPECT_TRUE(m.window->ActiveSelf());
    EXPECT_TRUE(m.mover->IsBusy());

    engine::Task<> dropped = m.mover->Go();
    // Unlike a second Come, a Go during a move isn't queued: its task is finished at once and the
    // window stays.
    EXPECT_TRUE(dropped.IsDone());
    EXPECT_TRUE(m.window->ActiveSelf());

    m.f.test.Advance(0.25);
    EXPECT_EQ(steps.size(), 1u);
    m.f.test.Advance(0.17);  // the next poll after the first move ends
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(steps, (std::vector<std::string>{"first in", "second in"}));
    // The second move began no later than 0.42 s, so another 0.32 s covers its 0.3 s.
    m.f.test.Advance(0.32);
    EXPECT_TRUE(second.IsDone());
    EXPECT_FLOAT_EQ(m.window->GetTransform().LocalScale().x, 1);

    int closed = 0;
    m.mover->PostCloseAction = [&closed] { ++closed; };
    engine::Task<> out = m.mover->Go();
    m.f.test.Advance(0.2);
    EXPECT_TRUE(m.window->ActiveSelf());
    m.f.test.Advance(0.12);
    EXPECT_FALSE(m.window->ActiveSelf());
    EXPECT_EQ(closed, 1);
    // The close action is used once and then cleared, so a later Go won't run it again.
    EXPECT_FALSE(m.mover->PostCloseAction);
}

TEST(PopupMoverTest, ASceneLoadForceClosesAScaleMoverButLeavesItBusy) {
    MoverRig m;
    m.mover->Come({}, false).Forget();
    m.f.test.Advance(0.1);
    m.f.runtime.LoadScene("Map");
    m.f.test.Step();
    EXPECT_FALSE(m.window->ActiveSelf());
    EXPECT_TRUE(m.mover->IsBusy());
    EXPECT_TRUE(m.mover->Go().IsDone());  // ignored until the move in ends
    // The load hid the window but didn't cancel the move in, which had run for 0.1 s. This takes
    // it past 0.3 s and frees the mover.
    m.f.test.Advance(0.3);
    EXPECT_FALSE(m.mover->IsBusy());
}

TEST(PopupMoverTest, APositionMoverWaitsAtItsClosedAnchor) {
    MoverRig m(PopupMovingType::Position);
    m.mover->AnchorClose = Directions::Top;
    m.mover->Come({}, false).Forget();
    m.f.runtime.LoadScene("Map");
    m.f.test.Step();
    // The closed place above is the window's height of 600 plus 100. The window stays active there
    // until the move's time is up.
    EXPECT_EQ(m.window->GetTransform().LocalPosition(), (engine::Vec2{0, 700}));
    EXPECT_TRUE(m.window->ActiveSelf());
    m.f.test.Advance(0.31);
    EXPECT_FALSE(m.window->ActiveSelf());
    EXPECT_FALSE(m.mover->IsBusy());
}

TEST(PopupMoverTest, ClosedAnchorPositions) {
    MoverRig m;
    const float d = 600 + 100;  // the window's height plus the margin, also sideways
    const struct {
        Directions anchor;
        engine::Vec2 position;
    } cases[] = {
        {Directions::None, {0, 0}},
        {Directions::Top, {0, d}},
        {Directions::Bottom, {0, -d}},
        {Directions::Left, {-d, 0}},
        {Directions::Right, {d, 0}},
        {Directions::Top | Directions::Right, {d, d}},
        {Directions::Top | Directions::Bottom | Directions::Left | Directions::Right, {0, 0}},
    };
    // The flags add up on each axis: Top with Right gives (700, 700), while opposite sides cancel,
    // as in 700 - 700 = 0.
    for (const auto& c : cases) {
        EXPECT_EQ(m.mover->GetPosWithAnchor(c.anchor), c.position) << static_cast<int>(c.anchor);
    }
}

}  // namespace
}  // namespace game
