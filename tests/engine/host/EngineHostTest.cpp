/*
 * Builds complete engine hosts on a simulated device and checks which services they install and
 * how SDL events travel through a real window into the runtime. The first tests construct a host
 * and query its service registry without booting a scene. The window tests boot an empty scene,
 * push hand-made SDL events onto the queue and then step, since input and lifecycle callbacks show
 * their effect only after a step. Time comes from a manual clock that the fixture moves on before
 * each step.
 */
#include "engine/host/EngineHost.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/di/DependencyInjection.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Intents.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/scene_view/SceneRenderer.h"
#include "engine/scene_view/SdlPlatformPump.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTextService.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using engine::testing::TempFolder;

// Common settings for the tests, with only the display left open. The result owns the frame clock
// through a unique_ptr, so it has to be moved into the host. The manual clock chosen here is also
// what the window fixture's Step() casts to.
EngineHost::Options Simulated(const TempFolder& data, EngineHost::Display display) {
    EngineHost::Options options;
    options.display = display;
    options.frameClock = std::make_unique<ManualFrameClock>();
    options.dataFolder = data.path();
    options.assetsFolder = QUOREL_ASSETS_DIR;
    options.audio = false;
    options.simulatedDevice = true;
    options.defaultFont = {"fonts/NotoSansArabic-Regular.ttf", {}};
    return options;
}

TEST(EngineHostTest, EveryEngineServiceIsInstalled) {
    TempFolder data;
    struct Greeting {
        std::string text = "hello";
    };
    bool installerRan = false;
    EngineHost::Options options = Simulated(data, EngineHost::Display::Headless);
    // Captures installerRan by reference, which works because the flag is declared before the host
    // and so outlives it.
    options.projectInstaller = [&](Container& c) {
        installerRan = true;
        c.Bind<Greeting>().FromNew();
    };
    EngineHost host(std::move(options));
    ServiceRegistry& s = host.GetRuntime().Services();
    // Presence is computed as the table is built. The loop then uses EXPECT with the name, so one
    // run lists all the missing services instead of stopping at the first.
    const struct {
        const char* name;
        bool present;
    } services[] = {
        {"dispatcher", s.TryGet<MainThreadDispatcher>() != nullptr},
        {"scheduler", s.TryGet<TaskScheduler>() != nullptr},
        {"paths", s.TryGet<Paths>() != nullptr},
        {"build settings", s.TryGet<AppInfo>() != nullptr},
        {"device", s.TryGet<DeviceInfo>() != nullptr},
        {"reachability", s.TryGet<Reachability>() != nullptr},
        {"intents", s.TryGet<Intents>() != nullptr},
        {"random", s.TryGet<Random>() != nullptr},
        {"prefs", s.TryGet<PlayerPrefs>() != nullptr},
        {"catalogue", s.TryGet<AssetCatalog>() != nullptr},
        {"tweens", s.TryGet<TweenManager>() != nullptr},
        {"audio", s.TryGet<AudioSystem>() != nullptr},
        {"ads", s.TryGet<AdNetwork>() != nullptr},
        {"input", s.TryGet<InputSystem>() != nullptr},
        {"interface text", s.TryGet<UiTextService>() != nullptr},
        {"event system", s.TryGet<EventSystem>() != nullptr},
        {"scene renderer", s.TryGet<SceneRenderer>() != nullptr},
    };
    for (const auto& service : services)
        EXPECT_TRUE(service.present) << service.name;
    EXPECT_TRUE(s.Get<PlayerPrefs>().IsInMemory());
    // Turning audio off does not remove the service: callers still find an AudioSystem, a silent
    // one.
    EXPECT_TRUE(s.Get<AudioSystem>().IsSilent());
    EXPECT_FALSE(host.HasWindow());
    // The pump comes with a window, so a headless host has none to find.
    EXPECT_EQ(s.TryGet<SdlPlatformPump>(), nullptr);
    // The default face is found in the assets folder.
    EXPECT_EQ(
        s.Get<UiTextService>().DefaultFont().file,
        (std::filesystem::path(QUOREL_ASSETS_DIR) / "fonts/NotoSansArabic-Regular.ttf").string());

    DependencyInjection* di = DependencyInjection::Of(host.GetRuntime());
    ASSERT_NE(di, nullptr);
    // No scene was booted, so the project's container has to be available without one.
    EXPECT_EQ(di->Project().GetContainer().Resolve<Greeting>().text, "hello");
    EXPECT_TRUE(installerRan);
}

TEST(EngineHostTest, TheCallerMayKeepTheContainerAndTheConsoleFollowsTheSettings) {
    TempFolder data;
    EngineHost::Options options = Simulated(data, EngineHost::Display::Software);
    // With this off the host installs no injection of its own, and Of() returns null.
    options.dependencyInjection = false;
    EngineHost host(std::move(options));
    ServiceRegistry& s = host.GetRuntime().Services();
    EXPECT_EQ(DependencyInjection::Of(host.GetRuntime()), nullptr);
    // Compares the two sides instead of expecting a fixed value, so the test holds whether the
    // settings say developer or not.
    EXPECT_EQ(s.TryGet<DebugConsole>() != nullptr, s.Get<AppInfo>().developer);
    EXPECT_TRUE(s.Get<SceneRenderer>().GetRenderer().ProducesPixels());
}

// SDL's dummy video driver makes a real window without a display.
class WindowHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must precede the host, because SDL picks its video driver when video is initialised.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        host = std::make_unique<EngineHost>(Simulated(data, EngineHost::Display::Window));
        ASSERT_TRUE(host->HasWindow());
        host->GetRuntime().Boot(Empty());
        Step();  // whatever SDL says about the new window
    }
    // The host goes first, while the dummy driver is still selected. The variable is then removed
    // so that later tests in the process do not inherit it.
    void TearDown() override {
        host.reset();
        unsetenv("SDL_VIDEODRIVER");
    }
    // Registers the scene as a side effect. As an argument to Boot it is evaluated first, so the
    // scene is known by the time Boot looks for it. The name is static because a reference to it
    // is returned.
    const std::string& Empty() {
        static const std::string name = "Empty";
        host->GetRuntime().RegisterScene(name, [](Scene&) {});
        return name;
    }
    // Takes a copy so that the timestamp can be set without touching the caller's event, which
    // some tests push twice. SDL_PushEvent returns 1 on success, 0 if a filter dropped the event
    // and a negative value on error.
    void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    void PushWindow(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        event.window.windowID = SDL_GetWindowID(host->Window()->Window());
        Push(event);
    }
    void PushKey(SDL_Scancode code) {
        SDL_Event event{};
        // Only key-down events are sent, and only the scancode is filled in, so the expected keys
        // must be recognised from that alone.
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = code;
        event.key.windowID = SDL_GetWindowID(host->Window()->Window());
        Push(event);
    }
    void Step() {
        // The manual clock does not move by itself; without this the frame would have no length.
        static_cast<ManualFrameClock&>(host->GetRuntime().GetFrameClock()).Advance(1.0 / 60);
        host->GetRuntime().Step();
    }
    InputSystem& Input() { return host->GetRuntime().Services().Get<InputSystem>(); }

    // Declared before the host so that the folder is destroyed after it.
    TempFolder data;
    std::unique_ptr<EngineHost> host;
};

TEST_F(WindowHostTest, WindowEventsReachTheRuntime) {
    struct Listener final : Component {
        std::vector<std::string> heard;
        void OnApplicationFocus(bool focus) override { heard.push_back(focus ? "focus" : "blur"); }
        void OnApplicationPause(bool paused) override {
            heard.push_back(paused ? "pause" : "resume");
        }
    };
    auto& listener = host->GetRuntime().CreateObject("listener").AddComponent<Listener>();
    // All four events are queued before a single step, so the expected list also proves that they
    // are delivered in order within one frame. Focus events become focus and blur, minimising and
    // restoring become pause and resume.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    Step();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Step();
    EXPECT_TRUE(host->GetRuntime().HasQuit());
}

TEST_F(WindowHostTest, APostFromAnotherThreadWakesTheLoopWaitingForEvents) {
    // How a socket's reply reaches a game idling on a still screen.
    MainThreadDispatcher& dispatcher = host->GetRuntime().Services().Get<MainThreadDispatcher>();
    // A plain bool is enough: the other thread only queues the closure, and Step() below runs it
    // on this thread.
    bool ran = false;
    std::thread poster([&dispatcher, &ran] {
        // Gives the main thread time to be waiting already when the post arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        dispatcher.Enqueue([&ran] { ran = true; });
    });
    // Far longer than the test runs when the post wakes the wait.
    const bool woken = SdlPlatformPump::WaitForEvent(60);
    // Joined before anything is checked, as destroying a joinable std::thread ends the process.
    poster.join();
    EXPECT_TRUE(woken);
    Step();
    EXPECT_TRUE(ran);
}

TEST_F(WindowHostTest, TheMouseAndFingersArriveAtCanvasPoints) {
    // The default window is 540 x 960: half a canvas unit per window unit.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    // Canvas points count from the centre with y upwards: x is (270 - 270) * 2 = 0 and y is (480 -
    // 240) * 2 = 480. The release at (0, 960) gives (-540, -960) in the same way.
    down.button.x = 270;
    down.button.y = 240;
    Push(down);
    Step();
    EXPECT_TRUE(Input().GetMouseButtonDown());
    EXPECT_EQ(Input().PointerPosition(), (Vec2{0, 480}));

    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.x = 0;
    up.button.y = 960;
    Push(up);
    SDL_Event copy = down;  // SDL's mouse copy of a finger is not a second pointer
    // Queued after the release, so if it counted as a press the button would be held again and the
    // pointer back at (0, 480).
    copy.button.which = SDL_TOUCH_MOUSEID;
    Push(copy);
    Step();
    EXPECT_TRUE(Input().GetMouseButtonUp());
    EXPECT_FALSE(Input().GetMouseButton());
    EXPECT_EQ(Input().PointerPosition(), (Vec2{-540, -960}));

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window: 0.75 * 1080 - 540 = 270 across, and
    // 0.5 is the middle, so 0 in height.
    finger.tfinger.x = 0.75f;
    finger.tfinger.y = 0.5f;
    Push(finger);
    Step();
    ASSERT_EQ(Input().TouchCount(), 1);
    EXPECT_EQ(Input().GetTouch(0).id, 3);
    EXPECT_EQ(Input().GetTouch(0).position, (Vec2{270, 0}));
    // A finger also acts as the mouse button, so code that reads only the mouse works with touch.
    EXPECT_TRUE(Input().GetMouseButtonDown());
}

TEST_F(WindowHostTest, KeysAndTextArriveAsTheGameWantsThem) {
    PushKey(SDL_SCANCODE_AC_BACK);
    Step();
    EXPECT_TRUE(Input().BackPressed());
    // Pushed for a new frame, so this BackPressed comes from Escape and not from the back key
    // before it.
    PushKey(SDL_SCANCODE_ESCAPE);
    PushKey(SDL_SCANCODE_BACKSPACE);
    PushKey(SDL_SCANCODE_KP_ENTER);
    Step();
    EXPECT_TRUE(Input().BackPressed());
    EXPECT_TRUE(Input().GetKeyDown(Key::Backspace));
    EXPECT_TRUE(Input().GetKeyDown(Key::Enter));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array. The letter takes two bytes in UTF-8, so this also
    // checks that text beyond ASCII arrives whole.
    SDL_strlcpy(text.text.text, "س", sizeof(text.text.text));
    Push(text);
    Step();
    EXPECT_EQ(Input().TextTyped(), "");  // no field wants text
    // The wish is only carried out in the next step, so a step must pass before the text is pushed
    // again. Ending text entry below works the same way.
    Input().SetTextInputWanted(true);
    Step();  // text entry starts
    EXPECT_TRUE(SDL_IsTextInputActive());
    Push(text);
    Step();
    EXPECT_EQ(Input().TextTyped(), "س");
    Input().SetTextInputWanted(false);
    Step();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace engine
