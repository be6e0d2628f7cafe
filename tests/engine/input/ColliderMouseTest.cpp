#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Camera2D.h"
#include "engine/input/Collider2D.h"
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
