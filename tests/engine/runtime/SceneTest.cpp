/*
 * Runs whole scene switches, finds and reparentings through a Runtime and checks what can be seen
 * from outside. Scenes are registered as build functions, Boot enters the first, and a later load
 * request is carried out by the next Step. Probe components and scene hooks append to one shared
 * list of calls, so the order of teardown, build and wake shows as a plain sequence of strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Holds a pointer to the test's list, which therefore has to outlive every Probe, including those
// that record OnDestroy at the runtime's own teardown.
class Probe : public Component {
public:
    Probe(Calls& calls, std::string name) : calls_(&calls), name_(std::move(name)) {}

protected:
    void Awake() override { calls_->push_back(name_ + ".Awake"); }
    void Start() override { calls_->push_back(name_ + ".Start"); }
    void OnDestroy() override { calls_->push_back(name_ + ".OnDestroy"); }

private:
    Calls* calls_;
    std::string name_;
};

TEST(SceneTest, SwitchRunsTeardownHooksBuildAndWakeInOrder) {
    Calls calls;  // outlives the runtime, whose teardown still records
    testing::TestRuntime test;
    Runtime& rt = test.runtime();
    rt.RegisterScene("A", [&](Scene& s) { s.CreateObject("a").AddComponent<Probe>(calls, "a"); });
    rt.RegisterScene("B", [&](Scene& s) {
        calls.push_back("build B");
        s.CreateObject("b1").AddComponent<Probe>(calls, "b1");
        s.CreateObject("b2").AddComponent<Probe>(calls, "b2");
    });
    rt.AddSceneDisposingHook([&](Scene& s) { calls.push_back("disposing " + s.Name()); });
    rt.AddSceneUnloadedHook([&](Scene& s) { calls.push_back("unloaded " + s.Name()); });
    rt.AddSceneBuiltHook([&](Scene& s) { calls.push_back("built " + s.Name()); });
    rt.AddSceneLoadedHook([&](Scene& s) { calls.push_back("loaded " + s.Name()); });
    rt.Boot("A");
    test.Step();
    // Drops what booting A recorded, so that the expected list begins with the request.
    calls.clear();

    rt.LoadScene("B");
    // Marks the moment LoadScene returned. If the switch happened inside the call, "a.OnDestroy"
    // would stand before this entry.
    calls.push_back("requested");
    test.Step();
    ASSERT_EQ(rt.ActiveScene()->Name(), "B");
    const Calls expected = {"requested", "a.OnDestroy", "disposing A", "unloaded A", "build B",
                            "built B",   "b1.Awake",    "b2.Awake",    "loaded B"};
    EXPECT_EQ(calls, expected);
    calls.clear();
    // Start waits for the frame after the one that woke the objects, which is why neither Start is
    // in the list above.
    test.Step();
    EXPECT_EQ(calls, (Calls{"b1.Start", "b2.Start"}));
}

TEST(SceneTest, PersistentObjectsSurviveAndAsyncLoadCompletes) {
    testing::TestRuntime test;
    Runtime& rt = test.runtime();
    rt.RegisterScene("A", [](Scene& s) { s.CreateObject("temporary"); });
    rt.RegisterScene("B", [](Scene&) {});
    rt.Boot("A");
    GameObject& keep = rt.CreateObject("keep");
    rt.DontDestroyOnLoad(keep);
    // A Ref turns false once its object is destroyed, so it can still be asked after the switch,
    // when a plain pointer would dangle.
    Ref<GameObject> temporary(rt.FindObject("temporary"));
    auto operation = rt.LoadSceneAsync("B");
    // The request alone completes nothing; the operation is done only after the Step that makes
    // the switch.
    EXPECT_FALSE(operation->isDone);
    test.Step();
    EXPECT_TRUE(operation->isDone);
    EXPECT_FALSE(temporary);
    EXPECT_EQ(rt.FindObject("keep"), &keep);
}

TEST(SceneTest, UnknownSceneIsLoggedAndTheActiveSceneStays) {
    testing::TestRuntime test;
    Runtime& rt = test.runtime();
    rt.RegisterScene("A", [](Scene&) {});
    rt.Boot("A");
    rt.LoadScene("Nowhere");
    test.Step();
    EXPECT_EQ(rt.ActiveScene()->Name(), "A");
    EXPECT_TRUE(test.log().Contains("Scene 'Nowhere' is not registered"));
}

TEST(TransformTest, ReparentingKeepsTheWorldPosition) {
    testing::TestRuntime test;
    Runtime& rt = test.runtime();
    GameObject& parent = rt.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({100, 50});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale(2);
    GameObject& child = rt.CreateObject("child");
    child.GetTransform().SetLocalPosition({10, 20});
    // Keeps the world position by working out a new local one: (10, 20) less (100, 50) is (-90,
    // -30), turned back by 90 degrees (-30, 90), halved (-15, 45). The local scale becomes 0.5,
    // which gives 1 under the parent's 2.
    child.SetParent(&parent);
    const Vec2 world = child.GetTransform().Position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 20, 1e-4);
    EXPECT_NEAR(child.GetTransform().LossyScale().x, 1, 1e-5);
    GameObject& other = rt.CreateObject("other");
    other.GetTransform().SetLocalPosition({10, 20});
    // With false the local values stay as they are, so the same (10, 20) is now read in the
    // parent's space and the object moves in the world.
    other.SetParent(&parent, false);
    // (10, 20) scaled by 2, turned 90 degrees, moved by (100, 50).
    EXPECT_NEAR(other.GetTransform().Position().x, 100 - 40, 1e-3);
    EXPECT_NEAR(other.GetTransform().Position().y, 50 + 20, 1e-3);
}

TEST(FindTest, ByTypeIncludesInactiveOnlyWhenAsked) {
    Calls calls;  // outlives the runtime, whose teardown still records
    testing::TestRuntime test;
    Runtime& rt = test.runtime();
    GameObject& hidden = rt.CreateObject("hidden");
    // Done before the child is added, so that "inner" is inactive through its parent from the
    // start and its Probe is not woken.
    hidden.SetActive(false);
    hidden.CreateChild("inner").AddComponent<Probe>(calls, "inner");
    EXPECT_EQ(rt.FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(rt.FindObjectOfType<Probe>(true), nullptr);
    EXPECT_TRUE(calls.empty());  // finding does not wake
    EXPECT_EQ(hidden.Find("inner")->GetComponent<Probe>(), rt.FindObjectOfType<Probe>(true));
}

}  // namespace
}  // namespace engine
