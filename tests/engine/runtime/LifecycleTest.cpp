/*
 * Pins down the order in which the runtime calls component hooks. Recorder components append each
 * call to a shared list, and a table of scenarios drives a fresh runtime and compares that list
 * with the expected one. Hooks for waking and switching run inside the call that causes them,
 * while Start, Update and destruction wait for the next step. The remaining tests cover references
 * to destroyed objects, exceptions in components and the clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Records every lifecycle call as "name.Hook".
class Recorder : public Component {
public:
    // Only a pointer to the list is kept, so the list must outlive the component.
    Recorder(Calls& calls, std::string name) : calls_(&calls), name_(std::move(name)) {}

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Record(focus ? "Focus" : "Unfocus"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    void Record(const char* hook) { calls_->push_back(name_ + "." + hook); }
    Calls* calls_;
    std::string name_;
};

// Runs `action` once, in its next Update.
class Switcher : public Component {
public:
    std::function<void()> action;

protected:
    void Update() override {
        // The action is emptied before it is called, so it cannot run a second time in a later
        // Update.
        if (action) std::exchange(action, nullptr)();
    }
};

// A plain function pointer is enough because the scenarios' lambdas capture nothing; all they need
// comes in as arguments.
struct Scenario {
    const char* name;
    // Runs against a fresh runtime with one empty scene loaded.
    void (*act)(testing::TestRuntime&, Calls&);
    Calls expected;
};

class LifecycleTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(LifecycleTest, CallsHooksInOrder) {
    Calls calls;  // outlives the runtime, whose teardown still records
    testing::TestRuntime test;
    test.runtime().RegisterScene("Empty", [](Scene&) {});
    test.runtime().Boot("Empty");
    GetParam().act(test, calls);
    // Compared while the runtime is still alive, so hooks recorded during teardown do not count.
    EXPECT_EQ(calls, GetParam().expected);
}

const Scenario kScenarios[] = {
    {"AddToActiveObject",
     [](testing::TestRuntime& t, Calls& c) {
         t.runtime().CreateObject("a").AddComponent<Recorder>(c, "a");
         // The marker separates what happened inside the calls above from what the frames do.
         c.push_back("--");
         t.StepFrames(2);
     },
     {"a.Awake", "a.OnEnable", "--", "a.Start", "a.Update", "a.Update"}},
    {"InactiveObjectWakesOnFirstActivation",
     [](testing::TestRuntime& t, Calls& c) {
         GameObject& o = t.runtime().CreateObject("a");
         // Switched off before the component is added, which holds back Awake as well as OnEnable.
         o.SetActive(false);
         o.AddComponent<Recorder>(c, "a");
         t.Step();
         c.push_back("--");
         o.SetActive(true);
         t.Step();
         // Switching off and on again repeats only OnDisable and OnEnable; Awake and Start have
         // had their one turn.
         o.SetActive(false);
         o.SetActive(true);
     },
     {"--", "a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnEnable"}},
    {"DisabledComponentWakesButDoesNotStart",
     [](testing::TestRuntime& t, Calls& c) {
         auto& r = t.runtime().CreateObject("a").AddComponent<Recorder>(c, "a");
         // The component was enabled when added, so Awake and OnEnable have already run. Start is
         // put off until a frame finds it enabled.
         r.SetEnabled(false);
         t.Step();
         c.push_back("--");
         r.SetEnabled(true);
         t.Step();
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "--", "a.OnEnable", "a.Start", "a.Update"}},
    {"StartRunsInCreationOrderNextFrame",
     [](testing::TestRuntime& t, Calls& c) {
         // Created as b then a, so that creation order differs from name order. Both Starts run
         // before the first Update.
         t.runtime().CreateObject("b").AddComponent<Recorder>(c, "b");
         t.runtime().CreateObject("a").AddComponent<Recorder>(c, "a");
         c.clear();
         t.Step();
     },
     {"b.Start", "a.Start", "b.Update", "a.Update"}},
    // Objects switched in an Update: one after it in creation order is
    // updated that frame only if it is on by then.
    {"UpdateSwitchesLaterObjects",
     [](testing::TestRuntime& t, Calls& c) {
         auto& switcher = t.runtime().CreateObject("s").AddComponent<Switcher>();
         GameObject& a = t.runtime().CreateObject("a");
         a.AddComponent<Recorder>(c, "a");
         GameObject& b = t.runtime().CreateObject("b");
         b.AddComponent<Recorder>(c, "b");
         // Gets the Starts out of the way, so the list holds only the effects of the switching.
         t.Step();
         b.SetActive(false);
         c.clear();
         // The switcher was created first and so updates first. By the time a and b have their
         // turn, a is off and is skipped, while b is on and is updated in the same frame.
         switcher.action = [&a, &b] {
             a.SetActive(false);
             b.SetActive(true);
         };
         t.Step();
         c.push_back("--");
         t.Step();
     },
     {"a.OnDisable", "b.OnEnable", "b.Update", "--", "b.Update"}},
    {"DestroyIsDeferredChildrenDestroyedFirst",
     [](testing::TestRuntime& t, Calls& c) {
         GameObject& parent = t.runtime().CreateObject("p");
         parent.AddComponent<Recorder>(c, "p");
         parent.CreateChild("c").AddComponent<Recorder>(c, "c");
         t.Step();
         c.clear();
         // Only marks the object. The next step disables the parent before the child, then
         // destroys the child before the parent, and updates neither.
         parent.Destroy();
         c.push_back("requested");
         t.Step();
     },
     {"requested", "p.OnDisable", "c.OnDisable", "c.OnDestroy", "p.OnDestroy"}},
    {"NeverWokenGetsNoOnDestroy",
     [](testing::TestRuntime& t, Calls& c) {
         GameObject& o = t.runtime().CreateObject("a");
         o.SetActive(false);
         o.AddComponent<Recorder>(c, "a");
         // Awake has not run, so there is nothing for OnDestroy to undo and the list stays empty.
         o.Destroy();
         t.Step();
     },
     {}},
    {"FocusAndQuit",
     [](testing::TestRuntime& t, Calls& c) {
         GameObject& keep = t.runtime().CreateObject("keep");
         t.runtime().CreateObject("scene").AddComponent<Recorder>(c, "scene");
         // The object keep is older, but its component is added second, and Start follows the
         // order of the components.
         keep.AddComponent<Recorder>(c, "keep");
         t.runtime().DontDestroyOnLoad(keep);
         c.clear();
         t.runtime().SetApplicationFocus(false);
         // The frame that follows still runs Start and Update in full. Only then come the quit
         // hooks and the teardown, the loaded scene before the persistent one.
         t.runtime().Quit();
         t.Step();
     },
     // Start keeps creation order; Update and the application hooks go to the persistent scene first.
     {"keep.Unfocus", "scene.Unfocus", "scene.Start", "keep.Start", "keep.Update", "scene.Update",
      "keep.Quit", "scene.Quit", "scene.OnDisable", "scene.OnDestroy", "keep.OnDisable", "keep.OnDestroy"}},
};

// Names each test after its scenario, so these names must be unique and contain only characters
// that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Scenarios, LifecycleTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// A Ref is cleared by the destruction itself and not by the request for it, so code later in the
// same frame can still use the object.
TEST(RefTest, ReadsEmptyAfterTeardownNotBefore) {
    testing::TestRuntime test;
    GameObject& o = test.runtime().CreateObject("a");
    Ref<GameObject> ref(o);
    o.Destroy();
    EXPECT_TRUE(ref);  // still there until the end of the frame
    test.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST(RuntimeTest, AFailingComponentIsLoggedAndTheFrameGoesOn) {
    Calls calls;  // outlives the runtime, whose teardown still records
    testing::TestRuntime test;
    test.runtime().CreateObject("bad").AddComponent<Thrower>();
    // Created after the failing object, so its updates show that the exception did not end the
    // frame.
    test.runtime().CreateObject("good").AddComponent<Recorder>(calls, "good");
    test.StepFrames(2);
    EXPECT_TRUE(test.log().ContainsAt(LogLevel::Error, "bad/Thrower.Update failed: boom"));
    // Two updates in two frames: the failure in the first frame did not stop the second either.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "good.Update"), 2);
}

// The cap is applied to the real delta before the time scale. The 10 second step adds 1/3 to
// unscaledTime and, at scale 0.5, 1/6 to time, for totals of about 0.533 and 0.317.
TEST(RuntimeTest, TimeScaleAndDeltaCap) {
    testing::TestRuntime test;
    test.Step(0.1);
    test.runtime().SetTimeScale(0.5);
    test.Step(0.1);
    test.Step(10);  // a stall counts as at most a third of a second
    const FrameTime& t = test.runtime().Time();
    EXPECT_EQ(t.frameCount, 3);
    EXPECT_NEAR(t.unscaledTime, 0.1 + 0.1 + 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(t.time, 0.1 + 0.05 + 0.5 / 3.0, 1e-9);
}

}  // namespace
}  // namespace engine
