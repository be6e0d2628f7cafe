/*
 * Drives CSceneManager and its fading cover on a simulated front end, checking the stack of scenes
 * to go back to, the question asked before quitting, the upload that precedes a quit, and the
 * timing of a covered load. The runtime is installed with a starting scene, the manager is
 * resolved from it, and time moves on through f.test. A load takes effect at the end of a frame,
 * so the tests step between a request and the check of the active scene. FakeUploader stands in
 * for the server cache, and the test decides when it finishes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/Mechanism.h"
#include "game/core/ObserverKey.h"
#include "game/core/UserMessages.h"
#include "game/core/server/IServerDataOfflineCache.h"
#include "game/front_end/FadingEffect.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game {
namespace {

using testing::FrontEndTestRuntime;

// The scene is read for Load; the empty default lets Back and Reload be written with the kind
// alone.
struct Op {
    enum Kind { Load, Back, Reload } kind;
    const char* scene = "";
};

// A load pushes the scene being left unless the target equals PreviousItem, the last target
// loaded. Take "the same level again": Map pushes MainMenu, OfflineGameplay pushes Map, and Back
// pops Map. Loading OfflineGameplay again pushes nothing, since it is still PreviousItem, so the
// last Back pops MainMenu and leaves the stack empty.
TEST(CSceneManagerTest, TheBackStack) {
    const struct Case {
        const char* name;
        const char* start;
        std::vector<Op> ops;
        std::vector<std::string> stack;
        // Going back leaves this value alone. That is why "reloading another scene pushes it" ends
        // as it does: after Back the active scene is MainMenu but this still holds Map, so the
        // reload counts as a new target.
        std::optional<std::string> previousItem;
        const char* active;
    } cases[] = {
        {"a double tap pushes once",
         "MainMenu",
         {{Op::Load, "Map"}, {Op::Load, "Map"}},
         {"MainMenu"},
         "Map",
         "Map"},
        {"an excluded scene pushes nothing",
         "SplashScreen",
         {{Op::Load, "MainMenu"}},
         {},
         std::nullopt,
         "MainMenu"},
        {"into a level and back",
         "MainMenu",
         {{Op::Load, "Map"}, {Op::Load, "OfflineGameplay"}},
         {"MainMenu", "Map"},
         "OfflineGameplay",
         "OfflineGameplay"},
        {"back leaves the target alone",
         "MainMenu",
         {{Op::Load, "Map"}, {Op::Load, "OfflineGameplay"}, {Op::Back}},
         {"MainMenu"},
         "OfflineGameplay",
         "Map"},
        {"the same level again pushes nothing",
         "MainMenu",
         {{Op::Load, "Map"},
          {Op::Load, "OfflineGameplay"},
          {Op::Back},
          {Op::Load, "OfflineGameplay"},
          {Op::Back}},
         {},
         "OfflineGameplay",
         "MainMenu"},
        {"back with nothing stacked goes to the main menu",
         "Profile",
         {{Op::Back}},
         {},
         std::nullopt,
         "MainMenu"},
        {"reloading the target pushes nothing",
         "MainMenu",
         {{Op::Load, "Map"}, {Op::Reload}},
         {"MainMenu"},
         "Map",
         "Map"},
        {"reloading another scene pushes it",
         "MainMenu",
         {{Op::Load, "Map"}, {Op::Back}, {Op::Reload}},
         {"MainMenu"},
         "MainMenu",
         "MainMenu"},
        {"from a level nothing is pushed",
         "OfflineGameplay",
         {{Op::Load, "Map"}},
         {},
         std::nullopt,
         "Map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontEndTestRuntime f;
        f.Install({}, c.start);
        auto& scenes = f.Resolve<CSceneManager>();
        for (const Op& op : c.ops) {
            // False asks for no fading cover, so a single step is enough to complete the change.
            if (op.kind == Op::Load)
                scenes.LoadScene(std::string(op.scene), false);
            else if (op.kind == Op::Back)
                scenes.LoadPreviousScene(false);
            else
                scenes.ReloadScene(false);
            // The next operation depends on which scene is active, so each one has to take effect
            // before the next is issued.
            f.test.Step();
        }
        EXPECT_EQ(scenes.BackStack(), c.stack);
        EXPECT_EQ(scenes.PreviousItem(), c.previousItem);
        EXPECT_EQ(f.ActiveScene(), c.active);
    }
}

TEST(CSceneManagerTest, LoadingAnnouncesAtOnceGoingBackDoesNot) {
    FrontEndTestRuntime f;
    f.Install({}, "MainMenu");
    int changes = 0;
    Mechanism::Ins().Listen(ObserverKey::OnSceneChanged,
                            EventHandler::Bound(f, "count", [&changes] { ++changes; }), 0, true,
                            false);
    auto& scenes = f.Resolve<CSceneManager>();
    scenes.LoadScene(ESceneNames::Map, false);
    // Checked before any step: the announcement comes from the call itself, ahead of the actual
    // change of scene.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(f.ActiveScene(), "MainMenu");  // the load is the engine's, at the end of the frame
    f.test.Step();
    scenes.LoadPreviousScene(false);
    f.test.Step();
    EXPECT_EQ(f.ActiveScene(), "MainMenu");
    // Still the one from LoadScene, although the scene has changed twice.
    EXPECT_EQ(changes, 1);
}

TEST(CSceneManagerTest, BackOnTheMainMenuEmptiesTheStackAndAsksToLeave) {
    FrontEndTestRuntime f;
    f.Install({}, "MainMenu");
    auto& scenes = f.Resolve<CSceneManager>();
    auto& confirm = f.Resolve<PopupConfirm>();
    scenes.LoadScene("Map", false);
    f.test.Step();
    scenes.LoadScene("MainMenu", false);
    f.test.Step();
    // Holds MainMenu and Map. With two entries, an empty stack afterwards shows that Back cleared
    // it and did not just pop one.
    ASSERT_EQ(scenes.BackStack().size(), 2u);

    scenes.LoadPreviousScene(true);
    EXPECT_TRUE(scenes.BackStack().empty());
    EXPECT_TRUE(confirm.IsOpened);
    EXPECT_EQ(confirm.Message(), UserMessages::U_SURE_TO_LEAVE_GAME);
    confirm.Answer(false);
    // Gives the popup time to close after the answer.
    f.test.Advance(0.5);
    EXPECT_FALSE(confirm.IsOpened);
    EXPECT_FALSE(f.runtime.IsQuitRequested());
    EXPECT_EQ(f.ActiveScene(), "MainMenu");

    // The stack is already empty here, and a refusal does not use the question up: it opens again.
    scenes.LoadPreviousScene(false);
    EXPECT_TRUE(confirm.IsOpened);
}

// An uploader that finishes when told to, or fails.
struct FakeUploader final : IServerDataOfflineCache {
    // Has to be set before SendImpl runs, which dereferences it; the factory in the test below
    // does so.
    engine::TaskScheduler* scheduler = nullptr;
    int calls = 0;
    // Polled by the wait in SendImpl, so setting it ends the upload at a later poll.
    bool finish = false;
    bool fail = false;
    // Leaving must go through SendImpl. A call that arrives here fails the test and returns at
    // once.
    engine::Task<> Send(bool) override {
        ADD_FAILURE() << "leaving the game uploads without the network test";
        co_return;
    }
    engine::Task<> SendImpl() override {
        // Counted before the wait, so an upload that gets no answer still shows up as one.
        ++calls;
        auto done = [this] { return finish; };
        co_await scheduler->WaitUntil(done);
        // The failure comes after the wait, so a failed upload takes as long as a successful one.
        if (fail)
            throw std::runtime_error("server said no");
    }
};

// The quit waits for the upload's end, whether success or failure, but no longer than
// kExitUploadLimitSeconds. Without a network or a bound uploader it goes ahead at once and nothing
// is sent.
TEST(CSceneManagerTest, LeavingUploadsTheSnapshotFirstWhenThereIsANetwork) {
    const struct Case {
        const char* name;
        bool network;
        bool bound;
        bool fail;
        double answerAfter;  // < 0: never answers
        int uploads;
        // Unscaled seconds counted from the player's yes.
        double quitsAfter;
    } cases[] = {
        {"no network: at once", false, true, false, 1, 0, 0},
        {"no uploader yet: at once", true, false, false, 1, 0, 0},
        {"after the upload", true, true, false, 3, 1, 3},
        {"after a failed upload", true, true, true, 2, 1, 2},
        {"a silent server does not keep the game open", true, true, false, -1, 1,
         CSceneManager::kExitUploadLimitSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrontEndTestRuntime f;
        FakeUploader* uploader = nullptr;
        f.Install(
            [&](engine::Container& container) {
                if (!c.bound)
                    return;
                // The container gets ownership of the uploader, and the test keeps a plain pointer
                // to steer it. In the unbound case that pointer stays null, hence the null checks
                // below.
                container.Bind<IServerDataOfflineCache>().To<FakeUploader>().FromNew(
                    [&uploader, &f](engine::Resolver&) {
                        auto made = std::make_unique<FakeUploader>();
                        made->scheduler = &f.test.scheduler();
                        uploader = made.get();
                        return made;
                    });
            },
            "MainMenu");
        f.test.reachability().Set(c.network ? engine::NetworkReachability::ViaLocalArea
                                            : engine::NetworkReachability::NotReachable);
        auto& scenes = f.Resolve<CSceneManager>();
        auto& confirm = f.Resolve<PopupConfirm>();
        if (uploader != nullptr)
            uploader->fail = c.fail;

        scenes.LoadPreviousScene(false);
        confirm.Answer(true);
        const double start = f.runtime.Time().unscaledTime;
        // The condition also plays the server: once answerAfter seconds have passed it lets the
        // upload finish. With 3, finish is set at the first check at or after 3 s and the quit is
        // expected within 0.05 s of that. A negative value leaves the upload hanging, so the limit
        // has to end it.
        f.test.RunUntil(
            [&] {
                const double now = f.runtime.Time().unscaledTime - start;
                if (uploader != nullptr && c.answerAfter >= 0 && now >= c.answerAfter)
                    uploader->finish = true;
                return f.runtime.IsQuitRequested();
            },
            20 * 60);
        EXPECT_TRUE(f.runtime.IsQuitRequested());
        EXPECT_NEAR(f.runtime.Time().unscaledTime - start, c.quitsAfter, 0.05);
        EXPECT_EQ(uploader != nullptr ? uploader->calls : 0, c.uploads);
    }
}

// The fade time decides when the load happens: 0.5 s when none is given, 2 s when 2 is passed.
TEST(ScreenFaderTest, CoverWaitLoadWaitUncover) {
    const struct Case {
        std::optional<int> fadeTime;
        double loadsAfter;
    } cases[] = {{std::nullopt, 0.5}, {2, 2.0}};
    for (const Case& c : cases) {
        FrontEndTestRuntime f;
        f.Install({}, "MainMenu");
        engine::CanvasGroup& cover = *FadingEffect::Ins()->_canvasGroup;
        ASSERT_FLOAT_EQ(cover.Alpha(), 0);
        ASSERT_FALSE(cover.BlocksRaycasts());

        f.Resolve<CSceneManager>().LoadScene(ESceneNames::Map, true, c.fadeTime);
        // Input is blocked from the call itself, before any frame has run, so a second tap cannot
        // reach the old scene's buttons.
        EXPECT_TRUE(cover.BlocksRaycasts());
        const double start = f.runtime.Time().time;
        // Negative means not seen yet; both moments are recorded once, in order.
        double loadedAt = -1;
        double clearAt = -1;
        float alphaAtLoad = 0;
        f.test.RunUntil([&] {
            const double now = f.runtime.Time().time - start;
            if (loadedAt < 0 && f.ActiveScene() == "Map") {
                loadedAt = now;
                alphaAtLoad = cover.Alpha();
            }
            // The cover is also clear at the very start, so a zero alpha counts after the load has
            // been seen.
            if (loadedAt >= 0 && clearAt < 0 && cover.Alpha() == 0)
                clearAt = now;
            return clearAt >= 0;
        });
        // With a fade time of 2 the scene changes at about 2.0 s and the cover is gone at about
        // 3.0 s; with none, at 0.5 s and 1.5 s.
        EXPECT_NEAR(loadedAt, c.loadsAfter, 0.04);
        EXPECT_GT(alphaAtLoad, 0.95f);  // the screen is covered when the scene changes
        // Half a second of cover after the load, then the cover's own fade.
        EXPECT_NEAR(clearAt, c.loadsAfter + 0.5 + 0.5, 0.06);
        EXPECT_FALSE(cover.BlocksRaycasts());
    }
}

}  // namespace
}  // namespace game
