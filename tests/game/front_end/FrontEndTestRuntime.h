#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/runtime/Scene.h"
#include "game/core/IMessagePopup.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/FrontEndObjects.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/MusicHandler.h"
#include "game/front_end/PleaseWaitOverlay.h"
#include "game/front_end/PopupConfirm.h"
#include "game/front_end/PopupInput.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/ScreenFader.h"
#include "game/front_end/UpdatePopups.h"
#include "game/front_end/VexaMusic.h"
#include "game/front_end/VexaSfx.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game::testing {

// The core test runtime with the front end's application-wide objects built
// under the project container's root and bound as the game binds them, plus
// the game's scenes as empty ones.
class FrontEndTestRuntime {
public:
    CoreTestRuntime core;
    engine::testing::TestRuntime& test = core.test;
    engine::Runtime& runtime = core.runtime;

    // The front end's bindings, in the order of the game's table.
    static void BindFrontEnd(engine::Container& c) {
        c.Bind<MusicHandler>().FromNewComponentOnRoot().Eager();
        c.Bind<VexaMusic>().FromNewComponentOnRoot().Eager();
        c.Bind<PleaseWaitOverlay>().FromComponentInHierarchy();
        c.Bind<PopupMessage, IMessagePopup>().FromComponentInHierarchy();
        c.Bind<PopupBigMessage>().FromComponentInHierarchy();
        c.Bind<VexaSfx>().FromNewComponentOnRoot();
        c.Bind<ScreenFader>().FromComponentInHierarchy();
        c.Bind<CSceneManager>().FromNewComponentOnRoot();
        c.Bind<PopupInput>().FromComponentInHierarchy();
        c.Bind<PopupRateUs>().FromComponentInHierarchy();
        c.Bind<PopupConfirm>().FromComponentInHierarchy();
        c.Bind<PopupForceUpdate>().FromComponentInHierarchy();
        c.Bind<PopupUpdate>().FromComponentInHierarchy();
    }

    // What leaving a scene needs, over the objects BuildFrontEndObjects made:
    // the scene manager, its fader and confirmation, and the message popup.
    static void BindNavigation(engine::Container& c) {
        c.Bind<PopupMessage, IMessagePopup>().FromComponentInHierarchy();
        c.Bind<ScreenFader>().FromComponentInHierarchy();
        c.Bind<CSceneManager>().FromNewComponentOnRoot();
        c.Bind<PopupConfirm>().FromComponentInHierarchy();
    }

    // `extra` runs after the front end's bindings, with the container.
    void Install(const std::function<void(engine::Container&)>& extra = {},
                 const std::string& firstScene = "SplashScreen") {
        engine::DependencyInjection::Install(runtime, [extra](engine::Container& c) {
            BuildFrontEndObjects(c.Root());
            BindFrontEnd(c);
            if (extra)
                extra(c);
        });
        for (const char* name : {"SplashScreen", "LoadScreen", "MainMenu", "Map", "OfflineGameplay",
                                 "Profile", "OfflineSudokuGameplay", "online-gameplay"}) {
            runtime.RegisterScene(name, [](engine::Scene&) {});
        }
        container_ = &engine::DependencyInjection::Of(runtime)->Project().GetContainer();
        runtime.Boot(firstScene);
        test.Step();
    }

    engine::Container& Container() { return *container_; }
    template <class T>
    T& Resolve() {
        return container_->Resolve<T>();
    }
    std::string ActiveScene() const { return runtime.ActiveScene()->Name(); }

    // The canvas point at the centre of an object.
    static engine::Vec2 PointOf(const engine::GameObject& object) {
        return object.GetTransform().Position();
    }

private:
    engine::Container* container_ = nullptr;
};

}  // namespace game::testing
