/*
 * Exercises the dependency container: when bound objects are made, in what order, which container
 * makes them and what is reported when that fails. Small types declared at the top stand for
 * components, plain objects, contracts and dependency cycles. Tests bind them, call Start, then
 * resolve, and read the results from two records: the container's creation log and a shared
 * journal of injections and awakenings. Bindings are registered before Start, which makes the
 * eager ones; the others wait for their first request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/di/ResolutionError.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace engine;
using ::testing::ElementsAre;

// Shared by the components below, which have no link to the fixture. It lives as long as the
// program, so the fixture has to empty it before each test.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// "Type@start" or "Type@request", so a failing comparison reads as a table.
std::vector<std::string> Lines(const std::vector<CreationRecord>& log) {
    std::vector<std::string> lines;
    for (const CreationRecord& record : log) {
        lines.push_back(record.type +
                        (record.phase == CreationPhase::ContainerStart ? "@start" : "@request"));
    }
    return lines;
}

// ---- Types the bindings make ----

struct Clock {};
struct Connectivity {};
struct Repo {};

struct Music : Component {};
struct Sfx : Component {};
struct Dispatcher : Component {};

// Writes down both steps with the name of its object, so a test can tell which popup was touched
// and whether injection came before waking.
class Popup : public Component, public Injectable {
protected:
    void Inject(Resolver&) override { Journal().push_back("inject " + Name()); }
    void Awake() override { Journal().push_back("awake " + Name()); }
};

// A root component whose injection pulls in a plain object.
class Database : public Component, public Injectable {
public:
    // Null until Inject runs, which is how Awake can tell whether it came too early.
    Clock* clock = nullptr;

protected:
    void Inject(Resolver& resolver) override { clock = &resolver.Resolve<Clock>(); }
    void Awake() override {
        Journal().push_back(std::string("awake Database, clock ") + (clock ? "set" : "unset"));
    }
};

// Keeps the address it was given, so a test can compare it with what the container returns.
struct Store {
    explicit Store(Database& database) : database(&database) {}
    Database* database;
};

struct Wallet {
    Wallet(Store& store, Clock& clock) : store(&store), clock(&clock) {}
    Store* store;
    Clock* clock;
};

// Store first, then Clock: argument evaluation order would leave it to the compiler.
std::unique_ptr<Wallet> MakeWallet(Resolver& resolver) {
    Store& store = resolver.Resolve<Store>();
    return std::make_unique<Wallet>(store, resolver.Resolve<Clock>());
}

struct IReader {
    virtual ~IReader() = default;
    virtual std::string Read() const = 0;
};
struct IWriter {
    virtual ~IWriter() = default;
    virtual void Write(std::string text) = 0;
};
// Several bases, so each contract's pointer differs from the component's.
class ServerClient : public Component, public IReader, public IWriter {
public:
    std::string Read() const override { return text_; }
    void Write(std::string text) override { text_ = std::move(text); }

private:
    std::string text_;
};
// The same two contracts as ServerClient, but on a plain object that no GameObject owns.
class MemoryStore : public IReader, public IWriter {
public:
    std::string Read() const override { return text_; }
    void Write(std::string text) override { text_ = std::move(text); }

private:
    std::string text_;
};

// A contract with several implementations, for requests that match more than one binding. Kind
// tells which one was delivered.
struct Prize {
    virtual ~Prize() = default;
    virtual std::string Kind() const = 0;
};
struct GoldPrize : Prize {
    std::string Kind() const override { return "gold"; }
};
struct KeyPrize : Prize {
    std::string Kind() const override { return "key"; }
};
struct HonorName : Prize {
    std::string Kind() const override { return "honor"; }
};

// Ignores its argument; it exists to be the requester named in an error message.
struct Menu {
    explicit Menu(Popup&) {}
};
struct CycleC;
// A needs C, B needs A and C needs B, so a request for any of the three comes back to itself. The
// forward declaration above is needed because the circle has to be entered somewhere.
struct CycleA {
    explicit CycleA(CycleC&) {}
};
struct CycleB {
    explicit CycleB(CycleA&) {}
};
struct CycleC {
    explicit CycleC(CycleB&) {}
};

struct Label {
    std::string text;
};
// Copies the text while it is constructed, so the greeting shows for good which Label it was
// given.
struct Greeter {
    explicit Greeter(Label& label) : greeting("hello from " + label.text) {}
    std::string greeting;
};
// Never bound in a container; it is registered only among the engine services.
struct EngineClock {};

// Its test leaves Repo unbound, so Inject throws. The journal would show if the component woke all
// the same.
class NeedsMissing : public Component, public Injectable {
protected:
    void Inject(Resolver& resolver) override { resolver.Resolve<Repo>(); }
    void Awake() override { Journal().push_back("awake NeedsMissing"); }
};

class ContainerTest : public ::testing::Test {
protected:
    ContainerTest() { Journal().clear(); }

    // The order of these members matters: the runtime has to exist before the root, and both
    // before the container, which is destroyed first.
    engine::testing::TestRuntime test;
    Runtime& runtime = test.runtime();
    GameObject& root = runtime.CreateObject("Root");
    Container container{runtime, root, Container::HierarchyScope::RootSubtree};
};

TEST_F(ContainerTest, EagerBindingsAreMadeAtStartInRegistrationOrderAndLazyOnesAtTheFirstRequest) {
    // Present from the beginning, yet its binding is not eager, so it must be missing from the log
    // after Start.
    root.CreateChild("Popups").AddComponent<Popup>();
    container.Bind<Music>().FromNewComponentOnRoot().Eager();
    container.Bind<Sfx>().FromNewComponentOnRoot();
    container.Bind<Repo>().FromNew().Eager();
    container.Bind<Connectivity>().FromNew();
    container.Bind<Popup>().FromComponentInHierarchy();
    container.Bind<Dispatcher>().FromNewComponentOnRoot().Eager();

    container.Start();
    EXPECT_THAT(Lines(container.CreationLog()),
                ElementsAre("Music@start", "Repo@start", "Dispatcher@start"));
    EXPECT_EQ(root.GetComponent<Sfx>(), nullptr);

    Sfx& sfx = container.Resolve<Sfx>();
    container.Resolve<Popup>();
    container.Resolve<Connectivity>();
    // Asking again returns the same object and adds no line to the log below.
    EXPECT_EQ(&container.Resolve<Sfx>(), &sfx);
    EXPECT_THAT(Lines(container.CreationLog()),
                ElementsAre("Music@start", "Repo@start", "Dispatcher@start", "Sfx@request",
                            "Popup@request", "Connectivity@request"));
    EXPECT_EQ(root.GetComponents<Sfx>().size(), 1u);
}

TEST_F(ContainerTest, AnEagerBindingIsMadeAfterEverythingItNeedsDepthFirst) {
    // Registered first but finished last. Making it resolves Store, which resolves Database, whose
    // injection resolves Clock, and an object is logged only after the ones it needed. Store's own
    // eager turn then finds it already made, so it appears once.
    container.Bind<Wallet>().FromNew(MakeWallet).Eager();
    container.Bind<Clock>().FromNew();
    container.Bind<Store>()
        .FromNew([](Resolver& r) { return std::make_unique<Store>(r.Resolve<Database>()); })
        .Eager();
    container.Bind<Database>().FromNewComponentOnRoot();

    container.Start();

    // Wallet needs Store, which needs Database, whose injection needs Clock.
    EXPECT_THAT(Lines(container.CreationLog()),
                ElementsAre("Clock@start", "Database@start", "Store@start", "Wallet@start"));
    Wallet& wallet = container.Resolve<Wallet>();
    EXPECT_EQ(wallet.store, &container.Resolve<Store>());
    // Database and Wallet asked for a Clock separately and must have been given the same one.
    EXPECT_EQ(wallet.store->database->clock, wallet.clock);
    // The component woke once injected, not before.
    EXPECT_THAT(Journal(), ElementsAre("awake Database, clock set"));
}

// One row of the error table: bind prepares a fresh container and its root, and request must then
// throw a ResolutionError with exactly this message.
struct ErrorCase {
    const char* name;
    std::function<void(Container&, GameObject& root)> bind;
    std::function<void(Container&, Runtime&)> request;
    std::string message;
};

TEST_F(ContainerTest, ErrorsNameTheTypeAndTheChainOfRequesters) {
    const std::vector<ErrorCase> cases = {
        {"missing binding",
         [](Container& c, GameObject&) {
             // Clock is unbound here too, but MakeWallet asks for Store first, so Database is the
             // type reported. The chain in the message starts with the nearest requester.
             c.Bind<Wallet>().FromNew(MakeWallet);
             c.Bind<Store>().FromNew(
                 [](Resolver& r) { return std::make_unique<Store>(r.Resolve<Database>()); });
         },
         [](Container& c, Runtime&) { c.Resolve<Wallet>(); },
         "No binding for Database (requested by Store <- Wallet)"},
        {"cycle",
         [](Container& c, GameObject&) {
             // Asking for B leads to A, then C, then B again. The message starts with the type
             // requested and ends where the circle closes.
             c.Bind<CycleA>().FromNew(
                 [](Resolver& r) { return std::make_unique<CycleA>(r.Resolve<CycleC>()); });
             c.Bind<CycleB>().FromNew(
                 [](Resolver& r) { return std::make_unique<CycleB>(r.Resolve<CycleA>()); });
             c.Bind<CycleC>().FromNew(
                 [](Resolver& r) { return std::make_unique<CycleC>(r.Resolve<CycleB>()); });
         },
         [](Container& c, Runtime&) { c.Resolve<CycleB>(); },
         "Dependency cycle: CycleB -> CycleA -> CycleC -> CycleB"},
        {"several bindings for one request",
         [](Container& c, GameObject&) {
             // Either binding would do alone; with two, a single request is refused instead of
             // taking the first.
             c.Bind<Prize>().To<GoldPrize>().FromNew();
             c.Bind<Prize>().To<KeyPrize>().FromNew();
         },
         [](Container& c, Runtime&) { c.Resolve<Prize>(); },
         "2 bindings for Prize; ResolveAll gets them all"},
        {"hierarchy component missing",
         [](Container& c, GameObject&) {
             // The case's root has no children, so the search fails while Menu is being made and
             // Menu is named as the requester.
             c.Bind<Popup>().FromComponentInHierarchy();
             c.Bind<Menu>().FromNew(
                 [](Resolver& r) { return std::make_unique<Menu>(r.Resolve<Popup>()); });
         },
         [](Container& c, Runtime&) { c.Resolve<Menu>(); },
         "No Popup under 'Root' (requested by Menu)"},
        {"hierarchy component destroyed",
         [](Container& c, GameObject& root) {
             root.CreateChild("Popup").AddComponent<Popup>();
             c.Bind<Popup>().FromComponentInHierarchy();
         },
         [](Container& c, Runtime& runtime) {
             // On the first attempt the popup is found, destroyed and asked for again. On the
             // second attempt this line already throws, with the same message, because the binding
             // does not search for a replacement.
             GameObject& popup = c.Resolve<Popup>().GetGameObject();
             runtime.DestroyImmediate(popup);
             c.Resolve<Popup>();
         },
         "The Popup of this binding was destroyed"},
        {"factory returned nothing",
         [](Container& c, GameObject&) {
             // An empty pointer from a factory is an error, not an absent object.
             c.Bind<Clock>().FromNew([](Resolver&) { return std::unique_ptr<Clock>(); });
         },
         [](Container& c, Runtime&) { c.Resolve<Clock>(); },
         "The factory of Clock returned nothing"},
    };
    for (const ErrorCase& errorCase : cases) {
        SCOPED_TRACE(errorCase.name);
        // A root for each case keeps the hierarchy search from finding a popup that another case
        // created. The name is always "Root" because one of the messages quotes it.
        GameObject& caseRoot = runtime.CreateObject("Root");
        Container c(runtime, caseRoot, Container::HierarchyScope::RootSubtree);
        errorCase.bind(c, caseRoot);
        c.Start();
        // Twice: a failure leaves nothing half-made that would change the second answer.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                errorCase.request(c, runtime);
                // Records the failure without throwing, so the remaining attempts and cases still
                // run.
                ADD_FAILURE() << "no error";
            } catch (const ResolutionError& e) {
                EXPECT_EQ(e.what(), errorCase.message);
            }
        }
        runtime.DestroyImmediate(caseRoot);
    }
}

// One broken eager binding must not stop the start. Popup is registered ahead of Clock, so Clock
// in the creation log shows that the container carried on after the failure.
TEST_F(ContainerTest, AnEagerBindingThatFailsIsLoggedAndTheOthersAreStillMade) {
    container.Bind<Popup>().FromComponentInHierarchy().Eager();
    container.Bind<Clock>().FromNew().Eager();
    container.Start();
    EXPECT_TRUE(test.log().ContainsAt(LogLevel::Error,
                                      "Creating the eager Popup failed: No Popup under 'Root'"));
    EXPECT_THAT(Lines(container.CreationLog()), ElementsAre("Clock@start"));
}

// The component has to be on the root before it can be injected, so a failed injection must take
// it off again. Otherwise a component without its dependencies would stay behind and wake later.
TEST_F(ContainerTest, ARootComponentWhoseInjectionFailsIsRemovedUnwoken) {
    container.Bind<NeedsMissing>().FromNewComponentOnRoot();
    container.Start();
    EXPECT_THROW(container.Resolve<NeedsMissing>(), ResolutionError);
    // The second request must fail like the first, not return a component left over from it.
    EXPECT_THROW(container.Resolve<NeedsMissing>(), ResolutionError);
    // Gives a leftover component a frame in which it could still wake, before the journal is
    // checked.
    test.Step();
    EXPECT_TRUE(root.GetComponents<NeedsMissing>().empty());
    EXPECT_TRUE(root.Components().empty());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(ContainerTest, OneInstanceServesEveryContractOfItsBinding) {
    container.Bind<ServerClient, IReader, IWriter>().FromNewComponentOnRoot().Eager();
    // Has a root of its own, and shows the same rule for a plain object bound only by its
    // contracts.
    Container plain(runtime, runtime.CreateObject("Plain"), Container::HierarchyScope::RootSubtree);
    plain.Bind<IReader, IWriter>().To<MemoryStore>().FromNew();
    container.Start();
    plain.Start();

    // Writing through one contract and reading through the other works only if both lead to the
    // same object, and the single log line confirms that one was made.
    for (Container* c : {&container, &plain}) {
        c->Resolve<IWriter>().Write("one object");
        EXPECT_EQ(c->Resolve<IReader>().Read(), "one object");
        EXPECT_EQ(c->CreationLog().size(), 1u);
    }
    ServerClient& client = container.Resolve<ServerClient>();
    // The casts are needed because each base has its own address within the component; the
    // container must hand out the pointer adjusted for the contract requested.
    EXPECT_EQ(&container.Resolve<IReader>(), static_cast<IReader*>(&client));
    EXPECT_EQ(&container.Resolve<IWriter>(), static_cast<IWriter*>(&client));
    EXPECT_EQ(root.GetComponents<ServerClient>().size(), 1u);
}

TEST_F(ContainerTest, ResolveAllGivesEveryBindingInRegistrationOrderNearestContainerFirst) {
    container.Bind<Prize>().To<GoldPrize>().FromNew();
    container.Bind<Prize>().To<KeyPrize>().FromNew();
    container.Bind<Prize>().To<HonorName>().FromNew();
    // The last argument makes the first container the parent of this one.
    Container scene(runtime, runtime.CreateObject("Scene"), Container::HierarchyScope::RootScene,
                    &container);
    scene.Bind<Prize>().To<KeyPrize>().FromNew();
    container.Start();
    scene.Start();

    const auto kinds = [](const std::vector<Prize*>& prizes) {
        std::vector<std::string> names;
        for (const Prize* prize : prizes)
            names.push_back(prize->Kind());
        return names;
    };
    const std::vector<Prize*> all = container.ResolveAll<Prize>();
    EXPECT_THAT(kinds(all), ElementsAre("gold", "key", "honor"));
    // Compares pointers: a repeated request gives the objects already made, not new ones.
    EXPECT_EQ(container.ResolveAll<Prize>(), all);
    EXPECT_THAT(Lines(container.CreationLog()),
                ElementsAre("GoldPrize@request", "KeyPrize@request", "HonorName@request"));
    // The scene's own binding comes first, followed by the parent's three in their order. The two
    // "key" prizes belong to different bindings.
    EXPECT_THAT(kinds(scene.ResolveAll<Prize>()), ElementsAre("key", "gold", "key", "honor"));
    // For ResolveAll, a type without bindings is an empty list and not an error.
    EXPECT_TRUE(container.ResolveAll<Clock>().empty());
}

TEST_F(ContainerTest, TryResolveIsEmptyOnlyWhenNothingBindsTheType) {
    container.Bind<Clock>().FromNew();
    container.Bind<Popup>().FromComponentInHierarchy();
    container.Start();

    EXPECT_EQ(container.TryResolve<Repo>(), nullptr);
    // Finding an object this way makes it like any other request, and Resolve then returns the
    // same one.
    EXPECT_EQ(container.TryResolve<Clock>(), &container.Resolve<Clock>());
    // Bound but missing from the hierarchy is a fault of the scene, not an absence.
    EXPECT_THROW(container.TryResolve<Popup>(), ResolutionError);
    // Neither the absent Repo nor the failed Popup leaves a line.
    EXPECT_THAT(Lines(container.CreationLog()), ElementsAre("Clock@request"));
}

// Places a Label at three levels, engine, project and scene, so the text that comes back tells
// which level answered. The scene container is asked first, then its parent, and the engine
// services last.
TEST_F(ContainerTest, ResolutionGoesFromTheContainerToItsParentsToTheEngineServices) {
    auto& engineClock = runtime.Services().Add(std::make_shared<EngineClock>());
    runtime.Services().Add(std::make_shared<Label>(Label{"engine"}));
    container.Bind<Clock>().FromNew();
    container.Bind<Label>().FromNew(
        [](Resolver&) { return std::make_unique<Label>(Label{"project"}); });
    // Bound only in the parent, although it is requested through the scene below.
    container.Bind<Greeter>().FromNew(
        [](Resolver& r) { return std::make_unique<Greeter>(r.Resolve<Label>()); });
    Container scene(runtime, runtime.CreateObject("Scene"), Container::HierarchyScope::RootScene,
                    &container);
    scene.Bind<Label>().FromNew([](Resolver&) { return std::make_unique<Label>(Label{"scene"}); });
    container.Start();
    scene.Start();

    EXPECT_EQ(&scene.Resolve<Clock>(), &container.Resolve<Clock>());
    // The scene asked, but the parent holds the binding, so the parent makes the object and logs
    // it.
    EXPECT_THAT(Lines(container.CreationLog()), ElementsAre("Clock@request"));
    EXPECT_EQ(scene.Resolve<Label>().text, "scene");
    EXPECT_EQ(container.Resolve<Label>().text, "project");
    // A parent's object is made by its own container and sees only its bindings.
    EXPECT_EQ(scene.Resolve<Greeter>().greeting, "hello from project");
    EXPECT_EQ(&scene.Resolve<EngineClock>(), &engineClock);
    // With no answer at any of the levels, TryResolve gives null.
    EXPECT_EQ(scene.TryResolve<Repo>(), nullptr);
}

TEST_F(ContainerTest, HierarchySourceTakesTheFirstMatchDepthFirstAndInjectsItWithoutWakingIt) {
    GameObject& popups = root.CreateChild("Popups");
    // Switched off before the component is added, so the popup on Message cannot wake yet. The one
    // on Late, under the active root, wakes as soon as it is added.
    popups.SetActive(false);
    popups.CreateChild("Empty");
    popups.CreateChild("Message").AddComponent<Popup>();
    root.CreateChild("Late").AddComponent<Popup>();
    container.Bind<Popup>().FromComponentInHierarchy();
    container.Start();

    // The search goes through inactive objects, past the childless Empty, and down into Popups
    // before it reaches Late. A search that took the root's children level by level would have
    // chosen Late.
    Popup& popup = container.Resolve<Popup>();
    EXPECT_EQ(popup.Name(), "Message");
    // Late is never injected, as it was not the match, and resolving Message does not wake it.
    EXPECT_THAT(Journal(), ElementsAre("awake Late", "inject Message"));
    // Waking is left to activation, which comes after the injection, so the popup wakes with its
    // dependencies in place.
    popups.SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("awake Late", "inject Message", "awake Message"));
}

}  // namespace
