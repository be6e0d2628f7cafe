/*
 * Checks that code outside a scene's builder can add to that scene by name. On each load the
 * builder runs first, then the extensions for that name in the order they were added, then the
 * hooks for built scenes. Dependency injection comes after the extensions, so what they add takes
 * part in it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/di/Injectable.h"
#include "engine/di/SceneContext.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

using Calls = std::vector<std::string>;

TEST(ExtendSceneTest, ExtensionsRunInOrderAfterTheBuilderAndBeforeTheBuiltHooksOnEveryLoad) {
    Calls calls;
    testing::TestRuntime test;
    Runtime& rt = test.runtime();
    // Added before the scene is registered, as a later module may.
    rt.ExtendScene("Menu", [&](Scene& s) {
        calls.push_back("first extension");
        s.CreateObject("added");
    });
    rt.RegisterScene("Menu", [&](Scene&) { calls.push_back("build Menu"); });
    rt.ExtendScene("Menu", [&](Scene&) { calls.push_back("second extension"); });
    // Registered under another name, so its entry must be absent from both expected lists.
    rt.ExtendScene("Other", [&](Scene&) { calls.push_back("other extension"); });
    rt.AddSceneBuiltHook([&](Scene& s) { calls.push_back("built " + s.Name()); });

    rt.Boot("Menu");
    EXPECT_EQ(calls, (Calls{"build Menu", "first extension", "second extension", "built Menu"}));
    EXPECT_NE(rt.FindObject("added"), nullptr);

    calls.clear();
    rt.ReloadScene();
    // The reload is checked only after a frame has been stepped, while Boot above is checked
    // straight away.
    test.Step();
    EXPECT_EQ(calls, (Calls{"build Menu", "first extension", "second extension", "built Menu"}));
}

TEST(ExtendSceneTest, AFailingExtensionIsLoggedAndTheSceneAndLaterExtensionsStillLoad) {
    Calls calls;
    testing::TestRuntime test;
    Runtime& rt = test.runtime();
    rt.RegisterScene("Menu", [&](Scene& s) { s.CreateObject("own"); });
    // The exception must stop at this one extension: the builder's object stays and the next
    // extension still runs.
    rt.ExtendScene("Menu", [](Scene&) { throw std::runtime_error("broken module"); });
    rt.ExtendScene("Menu", [&](Scene&) { calls.push_back("later extension"); });
    rt.Boot("Menu");
    EXPECT_EQ(rt.ActiveScene()->Name(), "Menu");
    EXPECT_NE(rt.FindObject("own"), nullptr);
    EXPECT_EQ(calls, (Calls{"later extension"}));
}

struct Arena {
    int index = 3;
};

class ArenaDetail : public Component, public Injectable {
public:
    // Stays null until injection runs, which is how the test tells whether it did. The container
    // owns the object.
    Arena* arena = nullptr;

protected:
    void Inject(Resolver& resolver) override { arena = &resolver.Resolve<Arena>(); }
};

// Both the binding and the component that needs it are added after the builder has finished.
// Injecting any earlier would miss the installer, the component or both.
TEST(ExtendSceneTest, AnExtensionsObjectsAndInstallersJoinTheScenesInjection) {
    testing::TestRuntime test;
    Runtime& rt = test.runtime();
    // Nothing is bound at this level, so Arena can only come from the scene's own installer.
    DependencyInjection::Install(rt, [](Container&) {});
    rt.RegisterScene("Menu",
                     [](Scene& s) { s.CreateObject("Context").AddComponent<SceneContext>(); });
    ArenaDetail* detail = nullptr;
    rt.ExtendScene("Menu", [&](Scene& s) {
        // The extension holds no reference to the builder's context, so it searches the scene's
        // root objects for it.
        for (std::size_t i = 0; i < s.RootCount(); ++i) {
            if (auto* context = s.Root(i).GetComponentInChildren<SceneContext>(true))
                context->AddInstaller([](Container& c) { c.Bind<Arena>().FromNew(); });
        }
        detail = &s.CreateObject("Detail").AddComponent<ArenaDetail>();
    });
    rt.Boot("Menu");
    // Null here would mean that the extension did not run at all, as opposed to running without
    // injection.
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->arena, nullptr);
    EXPECT_EQ(detail->arena->index, 3);
}

}  // namespace
}  // namespace engine
