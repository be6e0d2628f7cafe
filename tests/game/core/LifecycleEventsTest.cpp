/*
 * Installs the game runtime on a test runtime, subscribes a recorder to the lifecycle keys and
 * checks which keys are raised, and in what order, by scene loads, focus changes and quitting. The
 * recorder, the component woken in each scene and the handlers a scenario adds write to one log,
 * so their relative order is visible. The fixture boots SplashScreen and then clears the log, and
 * a scenario changes scene through Load. Most scenarios go to Map first, because the booted scene
 * has no notifier.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/core/EventNames.h"
#include "game/core/Events/VexaObserver.h"
#include "game/core/GameRuntime.h"
#include "game/core/Mechanism.h"
#include "tests/support/TestRuntime.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

const char* const kScenes[] = {"SplashScreen", "Map", "MainMenu"};

// Records the component's wake, to place it among the raised keys.
class Waker : public engine::Component {
public:
    explicit Waker(Calls& calls) : calls_(&calls) {}

protected:
    // Puts the scene name in front, so waking in Map is logged as "Map.Awake".
    void Awake() override { calls_->push_back(GetGameObject().GetScene().Name() + ".Awake"); }

private:
    Calls* calls_;
};

struct Lifecycle {
    // Declared before the runtime, so the wakers' pointers to it stay valid until the runtime is
    // gone.
    Calls calls;
    engine::testing::TestRuntime test;
    engine::Runtime& runtime = test.runtime();

    Lifecycle() {
        for (const char* name : kScenes) {
            // Captures this and runs whenever the scene is built, so each load gets a new Waker
            // that writes to the same log.
            runtime.RegisterScene(name, [this](engine::Scene& scene) {
                scene.CreateObject("waker").AddComponent<Waker>(calls);
            });
        }
        // Comes before the first Mechanism::Ins() and before the boot, so the subscriptions and
        // the first scene both meet an installed game runtime.
        GameRuntime::Install(runtime);
        // Every key a scenario may raise, recorded by name.
        std::vector<std::string> keys = {"OnEverySceneLoad", "OnDestroy", "OnQuit",
                                         "OnPauseAndDestroy", "OnSceneUnload_Map"};
        // Adds six keys to the five above. These spell "UnLoad" with a capital L, while
        // "OnSceneUnload_Map" above is listed to show that it stays silent.
        for (const char* name : kScenes) {
            keys.push_back(std::string("OnSceneLoad_") + name);
            keys.push_back(std::string("OnSceneUnLoad_") + name);
        }
        for (const auto& key : keys) {
            // Static, or the first scene change would drop the recorder. The key is captured by
            // value because the list it comes from ends with this constructor. With delay 0 and an
            // early subscription, the recorder logs a key ahead of any handler a scenario adds
            // with a higher delay.
            Mechanism::Ins().Listen(
                key, EventHandler::Bound(*this, key, [this, key] { calls.push_back(key); }), 0,
                true, false);
        }
        runtime.Boot("SplashScreen");
        // Booting wakes SplashScreen's Waker, which is not part of a scenario.
        calls.clear();
    }

    // Takes the step that completes the scene change, so the keys of both the unload and the load
    // are logged on return.
    void Load(const char* scene) {
        runtime.LoadScene(scene);
        test.Step();
    }
    // Looks at root objects only and recognises a notifier by its object name.
    std::size_t NotifiersIn(const engine::Scene& scene) const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            count += scene.Root(i).Name() == "Destruction Notifier" ? 1 : 0;
        }
        return count;
    }
};

struct LifecycleCase {
    const char* name;
    std::function<void(Lifecycle&)> act;
    Calls expected;
};

class LifecycleEventsTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleEventsTest, RaisesKeysInOrder) {
    Lifecycle t;
    GetParam().act(t);
    EXPECT_EQ(t.calls, GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"FirstSceneRaisesNothingAndHasNoNotifier",
     [](Lifecycle& t) {
         // Without a notifier in the booted scene, even the loss of focus below raises nothing.
         EXPECT_EQ(t.NotifiersIn(*t.runtime.ActiveScene()), 0u);
         t.runtime.SetApplicationFocus(false);
         t.test.Step();
     },
     {}},
    {"LoadRaisesItsKeyThenEveryLoadAfterTheSceneWoke",
     [](Lifecycle& t) {
         // The log has no "OnDestroy", since SplashScreen had no notifier that could end.
         t.Load("Map");
         EXPECT_EQ(t.NotifiersIn(*t.runtime.ActiveScene()), 1u);
     },
     {"OnSceneUnLoad_SplashScreen", "Map.Awake", "OnSceneLoad_Map", "OnEverySceneLoad"}},
    {"SceneChangeEndsTheOldNotifierFirst",
     [](Lifecycle& t) {
         t.Load("Map");
         t.calls.clear();
         // This time the scene being left has a notifier, so "OnDestroy" comes ahead of the unload
         // key.
         t.Load("MainMenu");
     },
     {"OnDestroy", "OnSceneUnLoad_Map", "MainMenu.Awake", "OnSceneLoad_MainMenu",
      "OnEverySceneLoad"}},
    {"FocusLossRaisesPauseAndDestroyGainAndPauseNothing",
     [](Lifecycle& t) {
         t.Load("Map");
         t.calls.clear();
         // Of these four calls only the last raises a key: gaining focus, pausing and resuming
         // stay silent.
         t.runtime.SetApplicationFocus(true);
         t.runtime.SetApplicationPause(true);
         t.runtime.SetApplicationPause(false);
         t.runtime.SetApplicationFocus(false);
     },
     {"OnPauseAndDestroy"}},
    {"QuitRaisesQuitThenPauseAndDestroyThenTheNotifierEnds",
     [](Lifecycle& t) {
         t.Load("Map");
         t.calls.clear();
         // Quitting is not a scene change, so no unload key for Map is expected.
         t.runtime.Quit();
         t.test.Step();
     },
     {"OnQuit", "OnPauseAndDestroy", "OnDestroy"}},
    {"OnceOnlySceneLoadFiresOnTheNextLoadOfThatSceneOnly",
     [](Lifecycle& t) {
         // Subscribed while SplashScreen is active, so it must survive two scene changes before
         // Map loads. The second load of Map finds it used up.
         Events::VexaObserver::OnSceneLoad(
             "Map", EventHandler::Bound(t, "tutorial", [&t] { t.calls.push_back("tutorial"); }));
         t.Load("MainMenu");
         t.Load("Map");
         t.Load("MainMenu");
         t.Load("Map");
         // Keeps only the handler's own entries; what matters here is how often it ran, not where
         // it stood among the keys.
         t.calls.erase(std::remove_if(t.calls.begin(), t.calls.end(),
                                      [](const std::string& c) { return c != "tutorial"; }),
                       t.calls.end());
     },
     {"tutorial"}},
    {"UnloadShortcutUsesTheCapitalLKey",
     [](Lifecycle& t) {
         // The delay of 255 puts "next" after the recorder's entry for the same key, yet still
         // before the new scene wakes.
         Events::VexaObserver::OnSceneUnload(
             "Map", EventHandler::Bound(t, "next level", [&t] { t.calls.push_back("next"); }), 255);
         t.Load("Map");
         t.calls.clear();
         t.Load("MainMenu");
     },
     // The lower-case "OnSceneUnload_Map" subscription of the fixture never fires.
     {"OnDestroy", "OnSceneUnLoad_Map", "next", "MainMenu.Awake", "OnSceneLoad_MainMenu",
      "OnEverySceneLoad"}},
    {"PauseShortcutRepeatsAndRunsAfterLowerDelays",
     [](Lifecycle& t) {
         // Not once-only: each loss of focus runs it again, after the recorder because 253 is the
         // higher delay.
         Events::VexaObserver::OnPauseAndQuit(
             EventHandler::Bound(t, "save", [&t] { t.calls.push_back("save"); }), 253);
         t.Load("Map");
         t.calls.clear();
         t.runtime.SetApplicationFocus(false);
         t.runtime.SetApplicationFocus(false);
     },
     {"OnPauseAndDestroy", "save", "OnPauseAndDestroy", "save"}},
};

INSTANTIATE_TEST_SUITE_P(Lifecycle, LifecycleEventsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
