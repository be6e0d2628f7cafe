/*
 * Drives whole scene loads through the runtime and its dependency injection, then judges them by
 * strings that small components and plain objects append to one shared journal. A test installs
 * the project's bindings, registers scene builders and boots. Both must be in place before the
 * boot, because installers and builders run only once a scene is loaded. Each scene context gets a
 * container whose parent is the project's, so scene objects can use bindings of either. The order
 * of journal lines is the main evidence, and addresses show whether two parties share an instance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/di/Lazy.h"
#include "engine/di/ResolutionError.h"
#include "engine/di/SceneContext.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// One list for the whole process, so lines written while one test is torn down would reach the
// next if the fixture did not clear it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

struct Clock {};

// Describe() yields "object/type", as in "Wheel/Pan", so one journal line tells both which object
// and which component type acted.
class Recorder : public Component, public Injectable {
public:
    // Null until Inject has run. Tests compare the address with the container's own Clock to prove
    // that the instance is shared.
    Clock* clock = nullptr;

protected:
    void Inject(Resolver& resolver) override {
        // Written before the Resolve, so the attempt is on record even when resolving throws.
        Journal().push_back("inject " + Describe());
        clock = &resolver.Resolve<Clock>();
    }
    void Awake() override { Journal().push_back("awake " + Describe()); }
};
// The subclasses add nothing but a type of their own, which gives each a separate binding and a
// separate name in the journal.
struct Pan : Recorder {};
struct LevelProgress : Recorder {};
struct Music : Recorder {};
struct Fader : Recorder {};

// Builds a template later, through the container it was injected by.
class Spawner : public Component, public Injectable {
public:
    // Filled in by Inject, which runs before Start uses it.
    Instantiator instantiator;

protected:
    void Inject(Resolver& resolver) override { instantiator = resolver.GetInstantiator(); }
    // Runs in the first step after the boot, not in the boot itself. The builder gets the parent
    // to hang the new objects under and returns the root of what it built, here Card.
    void Start() override {
        instantiator.Instantiate(
            [](GameObject& parent) -> GameObject& {
                GameObject& card = parent.CreateChild("Card");
                card.AddComponent<Recorder>();
                GameObject& back = card.CreateChild("Back");
                // Switched off before the Recorder is added, so that component is injected with
                // the rest but does not wake.
                back.SetActive(false);
                back.AddComponent<Recorder>();
                return card;
            },
            GetGameObject());
    }
};

// For objects the container owns that are not components. They have no game object to describe
// them, so the name is passed in, and the destructor reports the moment of disposal.
struct Disposed {
    explicit Disposed(std::string name) : name(std::move(name)) {}
    ~Disposed() { Journal().push_back("dispose " + name); }
    std::string name;
};
struct First : Disposed {
    First() : Disposed("First") {}
};
struct Second : Disposed {
    // The parameter is not stored. It only forces an existing First, which fixes the order of
    // creation: First, Second, Third.
    explicit Second(First&) : Disposed("Second") {}
};
struct Third : Disposed {
    explicit Third(Second&) : Disposed("Third") {}
};
// Bound in the project's container, so a "dispose Forever" line after a scene change would mean
// the project had been torn down with the scene.
struct Forever : Disposed {
    Forever() : Disposed("Forever") {}
};
// Reports the end of a scene object, so it can be ordered against the disposal of plain objects.
class Watcher : public Component {
protected:
    void OnDestroy() override { Journal().push_back("destroy " + Describe()); }
};

struct Store {};
class PopupShop : public Component {
protected:
    void Awake() override { Journal().push_back("awake PopupShop"); }
};
struct PopupVictory : Component {};
class Grid : public Component, public Injectable {
protected:
    // The result is dropped because only the lookup matters: no test binds Store, so this throws,
    // and Awake's line would betray a Grid that woke regardless.
    void Inject(Resolver& resolver) override { resolver.Resolve<Store>(); }
    void Awake() override { Journal().push_back("awake Grid"); }
};

class SceneInjectionTest : public ::testing::Test {
protected:
    SceneInjectionTest() { Journal().clear(); }

    // Wraps the installer to count its runs. The wrapper is called later than this function
    // returns, so it holds its own copy of the installer.
    DependencyInjection& Install(Installer projectInstaller) {
        return DependencyInjection::Install(runtime,
                                            [this, projectInstaller](Container& container) {
                                                ++projectInstalls;
                                                projectInstaller(container);
                                            });
    }
    // Without an installer the context still gets a container, just one with no bindings of its
    // own.
    static SceneContext& AddContext(Scene& scene, Installer installer = {}) {
        auto& context = scene.CreateObject("Context").AddComponent<SceneContext>();
        if (installer)
            context.AddInstaller(std::move(installer));
        return context;
    }
    // Steps once after asking for the scene, so the load is complete before the caller's
    // assertions look at it.
    void Load(const std::string& name) {
        runtime.LoadScene(name);
        test.Step();
    }

    // Declared before the reference below, which is initialised from it.
    engine::testing::TestRuntime test;
    Runtime& runtime = test.runtime();
    int projectInstalls = 0;
};

TEST_F(SceneInjectionTest, EveryComponentIsInjectedBeforeAnyOfTheLoadWakes) {
    DependencyInjection& di = Install([](Container& c) {
        // Bound only here, yet components in the scene resolve it too: a lookup the scene's
        // container cannot answer goes on to its parent.
        c.Bind<Clock>().FromNew();
        c.Bind<Music>().FromNewComponentOnRoot().Eager();
        c.Bind<Fader>().FromComponentInHierarchy();
        // The Fader binding is not eager, so this component's injection comes from the pass over
        // the root's subtree and not from the binding.
        c.Root().CreateChild("Overlay").AddComponent<Fader>();
    });
    // Set by the scene builder during Boot, so it must not be used before that.
    GameObject* hidden = nullptr;
    runtime.RegisterScene("Level", [&](Scene& scene) {
        AddContext(scene, [](Container& c) {
            c.Bind<Pan>().FromComponentInHierarchy().Eager();
            c.Bind<LevelProgress>().FromNewComponentOnRoot().Eager();
        });
        scene.CreateObject("Grid").AddComponent<Recorder>();
        scene.CreateObject("Wheel").AddComponent<Pan>();
        hidden = &scene.CreateObject("Hidden");
        hidden->SetActive(false);
        hidden->AddComponent<Recorder>();
    });
    runtime.Boot("Level");

    const std::vector<std::string> injections = {
        "inject ProjectContext/Music",   // project: eager root component
        "inject Overlay/Fader",          // project: the rest of its root's subtree
        "inject Wheel/Pan",              // scene: eager hierarchy binding
        "inject Context/LevelProgress",  // scene: eager root component
        "inject Grid/Recorder",          // scene: every other object, active or not
        "inject Hidden/Recorder",
    };
    const std::vector<std::string>& journal = Journal();
    // Six injections and five wakes make eleven lines, as Hidden is injected but stays asleep.
    // This has to be an ASSERT: the iterators below reach begin() + 6.
    ASSERT_EQ(journal.size(), injections.size() + 5);
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 6), injections);
    // Unordered on purpose: what counts is that no wake comes before the last injection, not the
    // order of wakes among themselves.
    EXPECT_THAT(
        std::vector<std::string>(journal.begin() + 6, journal.end()),
        UnorderedElementsAre("awake ProjectContext/Music", "awake Overlay/Fader", "awake Wheel/Pan",
                             "awake Context/LevelProgress", "awake Grid/Recorder"));

    // Activation wakes the component at once, without a step in between.
    hidden->SetActive(true);
    EXPECT_EQ(Journal().back(), "awake Hidden/Recorder");
    // Bound after the whole subtree was injected: found, not injected again.
    const std::size_t lines = Journal().size();
    EXPECT_EQ(di.Project().GetContainer().Resolve<Fader>().Name(), "Overlay");
    EXPECT_EQ(Journal().size(), lines);

    Container& project = di.Project().GetContainer();
    Container* scene = di.SceneContainer();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Parent(), &project);
    EXPECT_EQ(runtime.ActiveScene()->Find("Context")->GetComponent<SceneContext>()->GetContainer(),
              scene);
    EXPECT_EQ(hidden->GetComponent<Recorder>()->clock, &project.Resolve<Clock>());
    EXPECT_EQ(runtime.PersistentScene().Find(ProjectContext::kRootName), &di.Project().Root());
}

TEST_F(SceneInjectionTest, AnInstantiatedTemplateIsInjectedBeforeItWakes) {
    DependencyInjection& di = Install([](Container& c) { c.Bind<Clock>().FromNew(); });
    runtime.RegisterScene("Level", [](Scene& scene) {
        AddContext(scene);
        scene.CreateObject("Board").AddComponent<Spawner>();
    });
    runtime.Boot("Level");
    Journal().clear();

    test.Step();  // Spawner.Start instantiates

    // Back is injected along with Card but has no wake line, since it is inactive.
    EXPECT_THAT(Journal(),
                ElementsAre("inject Card/Recorder", "inject Back/Recorder", "awake Card/Recorder"));
    GameObject* card = runtime.ActiveScene()->Find("Board/Card");
    ASSERT_NE(card, nullptr);
    // The scene binds no Clock, so both sides of the comparison reach the project's instance.
    EXPECT_EQ(card->GetComponent<Recorder>()->clock, &di.SceneContainer()->Resolve<Clock>());
}

TEST_F(SceneInjectionTest,
       LeavingASceneDisposesItsPlainObjectsInReverseCreationOrderAfterItsObjects) {
    DependencyInjection& di = Install([](Container& c) { c.Bind<Forever>().FromNew().Eager(); });
    runtime.RegisterScene("A", [](Scene& scene) {
        AddContext(scene, [](Container& c) {
            // Bound first, but its factory resolves Second, whose factory resolves First, so the
            // log still reads First, Second, Third. First's own eager binding adds no second
            // record.
            c.Bind<Third>()
                .FromNew([](Resolver& r) { return std::make_unique<Third>(r.Resolve<Second>()); })
                .Eager();
            c.Bind<First>().FromNew().Eager();
            c.Bind<Second>().FromNew(
                [](Resolver& r) { return std::make_unique<Second>(r.Resolve<First>()); });
        });
        scene.CreateObject("Watcher").AddComponent<Watcher>();
    });
    runtime.RegisterScene("B", [](Scene& scene) { AddContext(scene); });
    runtime.Boot("A");
    // Names are copied out now because the log belongs to the container that Load("B") replaces.
    std::vector<std::string> created;
    for (const CreationRecord& record : di.SceneContainer()->CreationLog())
        created.push_back(record.type);
    EXPECT_THAT(created, ElementsAre("First", "Second", "Third"));

    Load("B");

    // The exact list also proves that Forever was left alone: the project's container outlives
    // scene A.
    EXPECT_THAT(Journal(), ElementsAre("destroy Watcher/Watcher", "dispose Third", "dispose Second",
                                       "dispose First"));
    ASSERT_NE(di.SceneContainer(), nullptr);
    EXPECT_TRUE(di.SceneContainer()->CreationLog().empty());
    EXPECT_EQ(projectInstalls, 1);
}

TEST_F(SceneInjectionTest,
       TheProjectContextIsMadeOnceAtTheFirstSceneWithAContextAndOutlivesScenes) {
    DependencyInjection& di = Install([](Container& c) { c.Bind<Forever>().FromNew().Eager(); });
    runtime.RegisterScene("Plain", [](Scene& scene) { scene.CreateObject("Nothing"); });
    runtime.RegisterScene("A", [](Scene& scene) { AddContext(scene); });

    // Neither container exists after a scene without a context: it is the first context that
    // brings the project into being.
    runtime.Boot("Plain");
    EXPECT_FALSE(di.HasProject());
    EXPECT_EQ(di.SceneContainer(), nullptr);

    Load("A");
    ASSERT_TRUE(di.HasProject());
    GameObject& root = di.Project().Root();
    EXPECT_TRUE(root.GetScene().IsPersistent());
    EXPECT_NE(di.SceneContainer(), nullptr);

    Load("Plain");
    EXPECT_EQ(di.SceneContainer(), nullptr);
    Load("A");
    // The same address after three more loads shows that the root was kept, not rebuilt.
    EXPECT_EQ(&di.Project().Root(), &root);
    EXPECT_EQ(projectInstalls, 1);
    EXPECT_TRUE(Journal().empty());  // Forever is never disposed while the run goes on
    EXPECT_EQ(DependencyInjection::Of(runtime), &di);
}

TEST_F(SceneInjectionTest, SceneFaultsAreLoggedWhereTheyHappenAndTheSceneStillLoads) {
    // Binds nothing, so Store is missing from the parent container as well as from the scene's.
    DependencyInjection& di = Install([](Container&) {});
    runtime.RegisterScene("Level", [](Scene& scene) {
        AddContext(scene, [](Container& c) {
            c.Bind<PopupShop>().FromComponentInHierarchy().Eager();
            c.Bind<Pan>().FromComponentInHierarchy().Eager();
            c.Bind<PopupVictory>().FromComponentInHierarchy();
        });
        GameObject& shop = scene.CreateObject("Canvas").CreateChild("Shop");
        shop.SetActive(false);
        shop.AddComponent<PopupShop>();
        scene.CreateObject("Grid").AddComponent<Grid>();
    });
    runtime.Boot("Level");
    Container& scene = *di.SceneContainer();

    // Found under another root of the scene, inactive, and left asleep.
    EXPECT_EQ(scene.Resolve<PopupShop>().Name(), "Shop");
    // An eager binding fails as the container starts, a lazy one only when asked.
    EXPECT_TRUE(test.log().ContainsAt(LogLevel::Error,
                                      "Creating the eager Pan failed: No Pan in scene 'Level'"));
    EXPECT_FALSE(test.log().Contains("PopupVictory"));
    EXPECT_THROW(scene.Resolve<PopupVictory>(), ResolutionError);
    // A missing required binding ends that component's injection, and the
    // component is removed before it wakes, so it never runs without it.
    EXPECT_TRUE(test.log().ContainsAt(
        LogLevel::Error,
        "Injecting Grid/Grid failed: No binding for Store (requested by Grid/Grid)"));
    // Empty because PopupShop is inactive and Grid's injection failed, so neither of their Awake
    // lines was written.
    EXPECT_TRUE(Journal().empty());
    test.Step();
    // Only the component is gone. Find must still return the Grid object for this line to work.
    EXPECT_EQ(runtime.ActiveScene()->Find("Grid")->GetComponent<Grid>(), nullptr);
}

// Needs the popup that needs it, so takes it when first used.
class Referee : public Component, public Injectable {
public:
    // Holds a way to reach the popup, not the popup itself; Get() resolves it.
    Lazy<PopupVictory> victory;

protected:
    void Inject(Resolver& resolver) override { victory = resolver.ResolveLazy<PopupVictory>(); }
};

TEST_F(SceneInjectionTest, ALazyBindingIsMadeAtItsFirstUseButMustBeBoundAtInjection) {
    DependencyInjection& di = Install([](Container&) {});
    runtime.RegisterScene("Level", [](Scene& scene) {
        AddContext(scene, [](Container& c) { c.Bind<PopupVictory>().FromComponentInHierarchy(); });
        scene.CreateObject("Victory").AddComponent<PopupVictory>();
        scene.CreateObject("Referee").AddComponent<Referee>();
    });
    runtime.RegisterScene("Bare", [](Scene& scene) {
        AddContext(scene);
        scene.CreateObject("Referee").AddComponent<Referee>();
    });
    runtime.Boot("Level");

    // Referee has been injected by now, yet nothing was created. The single record appears only
    // after Get().
    EXPECT_TRUE(di.SceneContainer()->CreationLog().empty());
    // Belongs to the scene Level, so it must not be used once Bare has been loaded.
    Referee& referee = *runtime.ActiveScene()->Find("Referee")->GetComponent<Referee>();
    EXPECT_EQ(referee.victory.Get().Name(), "Victory");
    EXPECT_EQ(di.SceneContainer()->CreationLog().size(), 1u);

    // Bare has the same Referee but no binding. The error comes at injection, with no call to
    // Get(), so a lazy dependency cannot hide a forgotten binding.
    runtime.LoadScene("Bare");
    test.Step();
    EXPECT_TRUE(test.log().ContainsAt(
        LogLevel::Error,
        "Injecting Referee/Referee failed: No binding for PopupVictory (requested by "
        "Referee/Referee)"));
    EXPECT_EQ(runtime.ActiveScene()->Find("Referee")->GetComponent<Referee>(), nullptr);
}

}  // namespace
