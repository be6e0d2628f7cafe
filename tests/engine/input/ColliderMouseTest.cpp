#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Camera2D.h"
#include "engine/input/Collider2D.h"
#include "engine/input/InputSystem.h"
#include "engine/input/MouseHandler.h"
#include "engine/runtime/GameObject.h"
#include "tests/support/TestRuntime.h"

// World colliders under a camera of half height 5 at the origin: one world
// unit is 192 canvas units.
namespace engine {
namespace {

using engine::testing::TestRuntime;
using Journal = std::vector<std::string>;

constexpr float kUnit = 192;

class Recorder final : public Component, public MouseHandler {
public:
    explicit Recorder(Journal& journal) : journal_(journal) {}
    void OnMouseDown() override { Write("down"); }
    void OnMouseDrag() override { Write("drag"); }
    void OnMouseUpAsButton() override { Write("button"); }
    void OnMouseUp() override { Write("up"); }

private:
    void Write(const std::string& what) { journal_.push_back(Name() + " " + what); }
    Journal& journal_;
};

// Writes the points the pointer moved through with each call that may read them.
class PathRecorder final : public Component, public MouseHandler {
public:
    PathRecorder(const InputSystem& input, Journal& journal) : input_(input), journal_(journal) {}
    void OnMouseDown() override { Write("down"); }
    void OnMouseDrag() override { Write("drag"); }
    void OnMouseUp() override { Write("up"); }

private:
    void Write(std::string what) {
        for (const Vec2 point : input_.DragPoints())
            what += " " + std::to_string(static_cast<int>(point.x));
        journal_.push_back(std::move(what));
    }
    const InputSystem& input_;
    Journal& journal_;
};

class ColliderMouseTest : public ::testing::Test {
protected:
    ColliderMouseTest() { test.runtime().CreateObject("Camera").AddComponent<Camera2D>(); }

    Collider2D& Box(const std::string& name, Vec2 position, Vec2 size = {1, 1}) {
        GameObject& object = test.runtime().CreateObject(name);
        object.GetTransform().SetLocalPosition(position);
        auto& collider = object.AddComponent<Collider2D>();
        collider.SetBox(size);
        object.AddComponent<Recorder>(journal);
        return collider;
    }

    TestRuntime test;
    Journal journal;
};

TEST_F(ColliderMouseTest, DragAndReleaseGoToThePressedColliderWhereverThePointerGoes) {
    Box("a", {0, 0});
    Box("b", {3, 0});
    test.PointerDown({0, 0});
    EXPECT_EQ(journal, (Journal{"a down"}));
    test.PointerMove({2 * kUnit, 0});  // off a, nowhere
    test.PointerMove({3 * kUnit, 0});  // over b
    test.Step();                       // held, not moving
    test.PointerUp({3 * kUnit, 0});
    EXPECT_EQ(journal, (Journal{"a down", "a drag", "a drag", "a drag", "a up"}));
}

TEST_F(ColliderMouseTest, AReleaseOverThePressedColliderIsAButtonPress) {
    Box("a", {0, 0});
    test.Drag({0, 0}, {0.3f * kUnit, 0.3f * kUnit}, 2);  // a frame each: down, 2 moves, up
    EXPECT_EQ(journal, (Journal{"a down", "a drag", "a drag", "a button", "a up"}));
}

TEST_F(ColliderMouseTest, DownAndUpInOneFrameClickWithoutADrag) {
    Box("a", {0, 0});
    test.input().QueuePointerDown({10, 10});
    test.input().QueuePointerUp({10, 10});
    test.Step();
    test.Step();
    EXPECT_EQ(journal, (Journal{"a down", "a button", "a up"}));
}

TEST_F(ColliderMouseTest, EveryPointMovedThroughReachesTheNextDragOrTheRelease) {
    GameObject& object = test.runtime().CreateObject("a");
    object.AddComponent<Collider2D>().SetBox({4, 1});
    object.AddComponent<PathRecorder>(test.input(), journal);
    InputSystem& input = test.input();
    // Pressed and moved in one frame: the moves wait for the first drag.
    input.QueuePointerDown({0, 0});
    input.QueuePointerMove({10, 0});
    input.QueuePointerMove({20, 0});
    test.Step();
    test.Step();
    test.Step();  // held, not moving
    input.QueuePointerMove({30, 0});
    input.QueuePointerMove({40, 0});
    input.QueuePointerMove({50, 0});
    test.Step();
    // Moved and released in one frame: the release has them.
    input.QueuePointerMove({60, 0});
    input.QueuePointerUp({70, 0});
    test.Step();
    // A whole press in one frame, then a press elsewhere that moves nothing.
    input.QueuePointerDown({0, 0});
    input.QueuePointerMove({80, 0});
    input.QueuePointerMove({90, 0});
    input.QueuePointerUp({90, 0});
    input.QueuePointerDown({5 * kUnit, 0});
    input.QueuePointerMove({6 * kUnit, 0});
    input.QueuePointerUp({6 * kUnit, 0});
    test.Step();
    // The press point leads the moves it began, however far the first move went.
    EXPECT_EQ(journal, (Journal{"down", "drag 0 10 20", "drag", "drag 30 40 50", "up 60", "down",
                                "up 0 80 90"}));
}

TEST_F(ColliderMouseTest, APressOnNothingGivesNothingAndTheTopColliderWins) {
    Box("under", {0, 0}, {2, 2});
    Box("over", {0.5f, 0}, {1, 1});
    test.Tap({3 * kUnit, 0});
    EXPECT_TRUE(journal.empty());
    test.Tap({-0.8f * kUnit, 0});  // only under
    test.Tap({0.5f * kUnit, 0});   // both: the one made last
    EXPECT_EQ(journal, (Journal{"under down", "under button", "under up", "over down",
                                "over button", "over up"}));
}

TEST_F(ColliderMouseTest, ShapesFollowTheirTransform) {
    Collider2D& box = Box("box", {0, 0}, {2, 1});
    box.GetTransform().SetLocalRotation(90);  // now 1 wide and 2 tall
    EXPECT_TRUE(box.OverlapPoint({0, 0.9f}));
    EXPECT_FALSE(box.OverlapPoint({0.9f, 0}));

    Collider2D& circle = Box("circle", {5, 5});
    circle.SetCircle(1, {1, 0});
    circle.GetTransform().SetLocalScale({2, 1});  // the larger axis scales the radius
    EXPECT_TRUE(circle.OverlapPoint({7 + 1.9f, 5}));
    EXPECT_FALSE(circle.OverlapPoint({7 + 2.1f, 5}));
}

TEST_F(ColliderMouseTest, AnInactiveColliderTakesNoPressAndADisabledHandlerHearsNothing) {
    Collider2D& a = Box("a", {0, 0});
    a.SetEnabled(false);
    test.Tap({0, 0});
    EXPECT_TRUE(journal.empty());
    a.SetEnabled(true);
    a.GetGameObject().GetComponent<Recorder>()->SetEnabled(false);
    test.Tap({0, 0});
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace engine
