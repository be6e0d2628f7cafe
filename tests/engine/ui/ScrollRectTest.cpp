#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using ui_test::Journal;

// A 600x400 viewport at the canvas centre over a list 1000 tall hanging from
// its top: the list can rise by 600 at most.
class ScrollRectTest : public ::testing::Test, public ui_test::UiFixture {
protected:
    ScrollRectTest() {
        GameObject& viewport = Box("viewport", {0, 0}, {600, 400});
        scroll = &viewport.AddComponent<ScrollRect>();
        content = &Box(viewport, "content", {0, 200}, {600, 1000});
        content->GetTransform().SetPivot({0.5f, 1});
        scroll->SetContent(content);
        Pressable(*content, "first", {0, -100}, {500, 150});
        Pressable(*content, "far", {0, -700}, {500, 150});  // starts below the viewport
    }
    float Top() const { return content->GetTransform().LocalPosition().y; }

    ScrollRect* scroll;
    GameObject* content;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsBounds) {
    scroll->SetInertia(false);
    test.Drag({0, -100}, {0, 200}, 5);
    EXPECT_FLOAT_EQ(Top(), 500);
    test.Drag({0, -150}, {0, 150}, 5);
    EXPECT_FLOAT_EQ(Top(), 800);  // held at the bottom end
    test.Drag({0, 100}, {0, -900}, 5);
    EXPECT_FLOAT_EQ(Top(), 200);  // and at the top end
    test.Drag({0, 0}, {300, 0}, 5);
    EXPECT_FLOAT_EQ(content->GetTransform().LocalPosition().x, 0);  // not horizontal
}

TEST_F(ScrollRectTest, ADragThatStartsOnARowScrollsInsteadOfClickingIt) {
    scroll->SetInertia(false);
    test.Drag({0, 100}, {0, 180}, 4);
    EXPECT_EQ(journal, (Journal{"first down", "first up"}));
    EXPECT_GT(Top(), 200);
    journal.clear();
    test.Drag({0, Top() - 100}, {0, Top() - 100 + 8}, 2);  // under the threshold: a click
    EXPECT_EQ(journal, (Journal{"first down", "first up", "first click"}));
}

TEST_F(ScrollRectTest, TheViewportClipsHits) {
    // "far" lies at y = -500 on the canvas, below the viewport.
    EXPECT_EQ(test.events().Raycast({0, -500}), nullptr);
    scroll->SetInertia(false);
    test.Drag({0, -150}, {0, 450}, 6);
    ASSERT_NE(test.events().Raycast({0, 100}), nullptr);
    EXPECT_EQ(test.events().Raycast({0, 100})->Name(), "far");
}

TEST_F(ScrollRectTest, AFlingGlidesOnAndSlowsToAStop) {
    test.Drag({0, -150}, {0, 50}, 4);  // 50 units a frame
    const float released = Top();
    EXPECT_GT(scroll->Velocity().y, 1000);
    test.StepFrames(5);
    EXPECT_GT(Top(), released);
    const float speed = scroll->Velocity().y;
    test.StepFrames(5);
    EXPECT_LT(scroll->Velocity().y, speed);
    test.StepFrames(600);
    EXPECT_EQ(scroll->Velocity(), Vec2{});
    EXPECT_LE(Top(), 800);
}

TEST_F(ScrollRectTest, ATouchStopsAGlide) {
    test.Drag({0, -150}, {0, 0}, 3);
    test.Step();
    ASSERT_GT(scroll->Velocity().y, 0);
    test.PointerDown({250, -150});  // on the list, off its rows
    EXPECT_EQ(scroll->Velocity(), Vec2{});
}

}  // namespace
}  // namespace engine
