/*
 * Checks the typed state that a Runtime carries: a value is made at its first Get, kept for that
 * runtime's life and not shared with the next one. The second test watches the teardown through a
 * journal, into which a component, a state value and a service each write as they go. The
 * resulting order is objects, then state, then services.
 */
#include "engine/runtime/RunState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

struct Chosen {
    int level = 0;
};

// Writes into the journal it is pointed at when it goes.
struct Goodbye {
    Journal* journal = nullptr;
    ~Goodbye() {
        if (journal != nullptr)
            journal->push_back("state");
    }
};

// Reads the run's state in its OnDestroy.
class Reader : public Component {
public:
    explicit Reader(Journal& journal) : journal_(&journal) {}

protected:
    void OnDestroy() override {
        // A 7 in the journal shows that the state was still there; a newly made Chosen would read
        // 0.
        journal_->push_back("object sees level " +
                            std::to_string(GetRuntime().State().Get<Chosen>().level));
    }

private:
    Journal* journal_;
};

struct Service {
    explicit Service(Journal& journal) : journal(&journal) {}
    ~Service() { journal->push_back("service"); }
    Journal* journal;
};

TEST(RunStateTest, OneValuePerTypeMadeAtFirstUseAndFreshInEachRuntime) {
    {
        Runtime runtime;
        EXPECT_EQ(runtime.State().Get<Chosen>().level, 0);
        runtime.State().Get<Chosen>().level = 3;
        EXPECT_EQ(&runtime.State().Get<Chosen>(), &runtime.State().Get<Chosen>());
        EXPECT_EQ(runtime.State().Get<Chosen>().level, 3);
    }
    Runtime next;
    EXPECT_EQ(next.State().Get<Chosen>().level, 0);
}

TEST(RunStateTest, GoesWithTheRuntimeAfterItsObjectsAndBeforeItsServices) {
    // Declared before the runtime so that it outlives it: all three writers hold plain pointers to
    // it and write while the runtime is being destroyed.
    Journal journal;
    {
        Runtime runtime;
        runtime.Services().Add(std::make_shared<Service>(journal));
        runtime.RegisterScene("Level", [&journal](Scene& scene) {
            scene.CreateObject("Reader").AddComponent<Reader>(journal);
        });
        runtime.Boot("Level");
        runtime.State().Get<Chosen>().level = 7;
        // Goodbye starts with a null journal, so it records nothing until it is pointed at one.
        runtime.State().Get<Goodbye>().journal = &journal;
    }
    EXPECT_EQ(journal, (Journal{"object sees level 7", "state", "service"}));
}

}  // namespace
}  // namespace engine
