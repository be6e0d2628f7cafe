#include <gtest/gtest.h>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WhenAll.h"
#include "tests/engine/tasks/TaskTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

struct Observed {
    FrameCounter frames;
    int steps = 0;  // written through the component, so ASan sees a resume into it
    bool finished = false;
};

// A component whose coroutines use their object after every await.
class Worker final : public Component {
public:
    Worker(TaskScheduler& scheduler, Observed& observed)
        : scheduler_(scheduler), observed_(observed) {}

    Task<> Loop() {
        Probe probe(observed_.frames);
        for (;;) {
            co_await scheduler_.NextFrame();
            ++steps_;
            ++observed_.steps;
        }
    }
    // Unbound helper, awaited by a bound task.
    Task<int> Step(double seconds) {
        Probe probe(observed_.frames);
        co_await scheduler_.Delay(seconds);
        ++steps_;
        ++observed_.steps;
        co_return steps_;
    }
    Task<> Outer() {
        Probe probe(observed_.frames);
        co_await Step(10);
        observed_.finished = true;
    }
    Task<> Parallel() {
        Probe probe(observed_.frames);
        co_await WhenAll(Step(0.01), Step(10));
        observed_.finished = true;
    }

private:
    TaskScheduler& scheduler_;
    Observed& observed_;
    int steps_ = 0;
};

using Start = Task<> (Worker::*)();

struct BindingCase {
    const char* name;
    Start start;
    int frames;  // frames alive while the object lives
};

TEST(TaskLifetime, ABoundTaskUnwindsOnceItsObjectIsDestroyedAndNeverResumesIntoIt) {
    const BindingCase cases[] = {
        {"loop on next frame", &Worker::Loop, 1},
        {"awaiting an unbound helper", &Worker::Outer, 2},
        {"awaiting a when-all of helpers", &Worker::Parallel, 2},
    };
    for (const BindingCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime rt;
        Observed observed;
        GameObject& object = rt.runtime().CreateObject("Robot");
        Worker& worker = object.AddComponent<Worker>(rt.scheduler(), observed);
        (worker.*c.start)().BindTo(&worker).Forget();
        rt.StepFrames(3);
        EXPECT_EQ(observed.frames.live, c.frames);
        const int stepsBefore = observed.steps;

        object.Destroy();
        rt.Step();  // the object goes at the end of this frame
        rt.Step();  // and the tasks unwind in this one
        EXPECT_EQ(observed.frames.live, 0);
        EXPECT_EQ(observed.steps, stepsBefore + (c.start == &Worker::Loop ? 1 : 0));
        EXPECT_FALSE(observed.finished);
        EXPECT_TRUE(rt.log().ContainsAt(LogLevel::Info, "A task of Robot/Worker was cancelled"));
        EXPECT_FALSE(rt.log().ContainsAt(LogLevel::Error, "task"));
    }
}

Task<> CountFrames(TaskScheduler& scheduler, int& frames, FrameCounter& counter) {
    Probe probe(counter);
    for (int i = 0; i < 5; ++i) {
        co_await scheduler.NextFrame();
        ++frames;
    }
}

TEST(TaskLifetime, AnUnboundTaskOutlivesTheObjectThatStartedIt) {
    TestRuntime rt;
    Observed observed;
    GameObject& object = rt.runtime().CreateObject("Robot");
    object.AddComponent<Worker>(rt.scheduler(), observed);
    int frames = 0;
    CountFrames(rt.scheduler(), frames, observed.frames).Forget();
    object.Destroy();
    rt.StepFrames(6);
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(observed.frames.live, 0);
}

TEST(TaskLifetime, ATaskHeldByADestroyedComponentGoesWithIt) {
    TestRuntime rt;
    Observed observed;

    class Holder final : public Component {
    public:
        Task<> held;
    };
    GameObject& object = rt.runtime().CreateObject("Holder");
    Worker& worker = object.AddComponent<Worker>(rt.scheduler(), observed);
    object.AddComponent<Holder>().held = worker.Loop();
    rt.StepFrames(2);
    EXPECT_EQ(observed.frames.live, 1);
    object.Destroy();
    rt.Step();
    EXPECT_EQ(observed.frames.live, 0);
    rt.StepFrames(2);
}

}  // namespace
}  // namespace engine::testing
