/*
 * Tests how long coroutines live compared with the objects that they use. A task can be bound to a
 * component, left unbound, or owned through a Task value, and each way ends it differently. Every
 * coroutine holds a Probe on its frame, so the live count tells whether all frames of a chain were
 * unwound, while step counts and flags tell whether any code ran that should not have. The last
 * group covers the hardest case, a chain whose owner is destroyed by code running inside that
 * chain.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WhenAll.h"
#include "tests/engine/tasks/TaskTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// Kept outside the component, so that the test can read it after the Worker is gone.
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
        // Has no end of its own; the coroutine goes only when it is cancelled or its Task is
        // destroyed.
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
        // Reads the component after the await, so a resume after the object's end would touch
        // freed memory.
        co_return steps_;
    }
    Task<> Outer() {
        Probe probe(observed_.frames);
        co_await Step(10);
        observed_.finished = true;
    }
    Task<> Parallel() {
        Probe probe(observed_.frames);
        // Within the frames stepped by the test the short helper ends and the long one still
        // waits. That leaves two live frames, this one and Step(10).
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
        // The object lasts to the end of the frame in which it is destroyed, so the loop still
        // resumes once in it. The other two are waiting for the ten seconds and add no step.
        EXPECT_EQ(observed.steps, stepsBefore + (c.start == &Worker::Loop ? 1 : 0));
        EXPECT_FALSE(observed.finished);
        EXPECT_TRUE(rt.log().ContainsAt(LogLevel::Info, "A task of Robot/Worker was cancelled"));
        // Ending with its object is a normal end for a task: it is logged as information and not
        // as an error.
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
    // Uses only variables of the test and nothing of the component, so it can run on after the
    // object has gone.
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
    // Not bound: the component owns the task, so its destruction takes the coroutine with it. One
    // Step is therefore enough below, where a bound task needs a second one to unwind.
    object.AddComponent<Holder>().held = worker.Loop();
    rt.StepFrames(2);
    EXPECT_EQ(observed.frames.live, 1);
    object.Destroy();
    rt.Step();
    EXPECT_EQ(observed.frames.live, 0);
    // If the scheduler still kept the destroyed coroutine for its next frame, it would resume it
    // here.
    rt.StepFrames(2);
}

// Tasks that, while running, destroy the Task that owns their chain (a button
// that restarts the flow it belongs to, a popup closing the task that waits on
// it). What runs goes on to its next suspension; there the chain goes, and
// nothing after that point runs.
struct DroppedWhileRunning {
    TaskScheduler& scheduler;
    FrameCounter frames;
    Task<> held;
    int ranOn = 0;       // statements reached after the drop, up to the next suspension
    bool after = false;  // anything reached after that suspension

    // Assigning an empty Task destroys the held one, and with it the chain that the caller of Drop
    // may itself be part of.
    void Drop() { held = Task<>(); }

    Task<> DropThenWait() {
        Probe probe(frames);
        co_await scheduler.NextFrame();
        Drop();
        ++ranOn;
        co_await scheduler.NextFrame();
        after = true;
    }
    Task<> DropThenFinish() {
        Probe probe(frames);
        co_await scheduler.NextFrame();
        Drop();
        ++ranOn;
    }
    // Drops before its first suspension, while the parent is still in the middle of starting it.
    Task<> DropAtOnce() {
        Probe probe(frames);
        Drop();
        ++ranOn;
        co_await scheduler.NextFrame();
        after = true;
    }
    Task<> Waits(double seconds) {
        Probe probe(frames);
        co_await scheduler.Delay(seconds);
        after = true;
    }

    Task<> Awaits(Task<> (DroppedWhileRunning::*child)()) {
        Probe probe(frames);
        co_await (this->*child)();
        after = true;
    }
    // The leading wait is needed because a task runs as soon as it is called. Without it the child
    // would call Drop before the test had stored the task in "held", and there would be nothing to
    // destroy.
    Task<> AwaitsAfterAFrame(Task<> (DroppedWhileRunning::*child)()) {
        Probe probe(frames);
        co_await scheduler.NextFrame();
        co_await (this->*child)();
        after = true;
    }
    Task<> AwaitsBoth() {
        Probe probe(frames);
        // The drop comes from one member while its sibling is suspended for 100 s, so the sibling
        // has to be unwound as well.
        co_await WhenAll(Waits(100), DropThenWait());
        after = true;
    }
};

TEST(TaskLifetime, ATaskDestroyedWhileItsChainRunsGoesAtTheChainsNextSuspension) {
    using Self = DroppedWhileRunning;
    struct Case {
        const char* name;
        Task<> (*start)(Self&);
        // Counted right after the start: a parent and its child make 2, the when-all with both
        // members 3. AwaitsAfterAFrame gives 1, because its child does not exist yet.
        int frames;  // frames alive before the drop
    };
    const Case cases[] = {
        {"a task drops itself", [](Self& s) { return s.DropThenWait(); }, 1},
        {"a child drops its parent, then waits",
         [](Self& s) { return s.Awaits(&Self::DropThenWait); }, 2},
        {"a child drops its parent, then finishes",
         [](Self& s) { return s.Awaits(&Self::DropThenFinish); }, 2},
        {"a child drops its parent as it starts",
         [](Self& s) { return s.AwaitsAfterAFrame(&Self::DropAtOnce); }, 1},
        {"a when-all member drops the task above the when-all",
         [](Self& s) { return s.AwaitsBoth(); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime rt;
        Self s{rt.scheduler()};
        s.held = c.start(s);
        EXPECT_EQ(s.frames.live, c.frames);
        // In this one frame the chain resumes, drops its owner, runs on to its next suspension or
        // its end, and is gone.
        rt.Step();
        EXPECT_EQ(s.ranOn, 1);
        EXPECT_EQ(s.frames.live, 0);
        // Further frames let any wait that was left behind come due, which would set the flag or
        // resume a destroyed coroutine.
        rt.StepFrames(3);
        EXPECT_FALSE(s.after);
        EXPECT_FALSE(rt.log().ContainsAt(LogLevel::Error, "task"));
    }
}

}  // namespace
}  // namespace engine::testing
