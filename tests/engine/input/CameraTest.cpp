/*
 * Checks the mapping between canvas points and world points, and the choice of the main camera.
 * The mapping test reuses one camera, sets its position, rotation and half height for each case,
 * and goes from canvas to world and back, so both directions must agree.
 */
#include <gtest/gtest.h>

#include "engine/input/Camera2D.h"
#include "engine/runtime/GameObject.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

using engine::testing::TestRuntime;

TEST(CameraTest, CanvasPointsMapToTheWorldAndBack) {
    TestRuntime test;
    GameObject& object = test.runtime().CreateObject("Camera");
    auto& camera = object.AddComponent<Camera2D>();
    // The half height spans 960 canvas units. At 5 one world unit is 960 / 5 = 192 of them, so 540
    // to the right is 540 / 192 = 2.8125. Turned by 90 degrees, the camera's up points along
    // negative x, which puts the top edge at -5.
    const struct {
        const char* name;
        Vec2 position;
        float rotation;
        float halfHeight;
        Vec2 canvas;
        Vec2 world;
    } cases[] = {
        {"centre is the camera's position", {3, -2}, 0, 5, {0, 0}, {3, -2}},
        {"top edge is half a height up", {0, 0}, 0, 5, {0, 960}, {0, 5}},
        {"right edge follows the aspect", {0, 0}, 0, 5, {540, 0}, {2.8125f, 0}},
        {"a bigger view shows more", {0, 10}, 0, 10, {0, -960}, {0, 0}},
        {"a turned camera turns the axes", {0, 0}, 90, 5, {0, 960}, {-5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        object.GetTransform().SetLocalPosition(c.position);
        object.GetTransform().SetLocalRotation(c.rotation);
        camera.SetOrthographicSize(c.halfHeight);
        const Vec2 world = camera.ScreenToWorld(c.canvas);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.y, c.world.y, 1e-4f);
        const Vec2 back = camera.WorldToScreen(world);
        EXPECT_NEAR(back.x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(back.y, c.canvas.y, 1e-3f);
    }
}

TEST(CameraTest, TheMainCameraIsTheFirstActiveOne) {
    TestRuntime test;
    EXPECT_EQ(Camera2D::Main(test.runtime()), nullptr);
    GameObject& first = test.runtime().CreateObject("first");
    auto& a = first.AddComponent<Camera2D>();
    auto& b = test.runtime().CreateObject("second").AddComponent<Camera2D>();
    EXPECT_EQ(Camera2D::Main(test.runtime()), &a);
    first.SetActive(false);
    EXPECT_EQ(Camera2D::Main(test.runtime()), &b);
    // The object is active again, so only the disabled component can rule a out below.
    first.SetActive(true);
    a.SetEnabled(false);
    EXPECT_EQ(Camera2D::Main(test.runtime()), &b);
}

}  // namespace
}  // namespace engine
