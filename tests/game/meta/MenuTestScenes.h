#pragma once

#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/front_end/PopupKit.h"
#include "game/meta/DailyQuestReset.h"
#include "game/meta/PopupLuckyExtraChance.h"
#include "game/meta/PopupLuckySpin.h"
#include "game/meta/PopupMission.h"

namespace game::testing {

// Stand-ins for the main menu and the load screen, with what they will hold of
// the quests, the glory hall and the lucky spin, bound as their installers bind
// it: the three popups found in the scene, eagerly; the daily reset on the
// container's root.
struct MenuTestScenes {
    static constexpr const char* kMenu = "MenuPopups";
    static constexpr const char* kLoadScreen = "DailyReset";

    static void Register(engine::Runtime& runtime) {
        runtime.RegisterScene(kMenu, [](engine::Scene& scene) {
            scene.CreateObject("SceneContext")
                .AddComponent<engine::SceneContext>()
                .AddInstaller([](engine::Container& c) {
                    c.Bind<PopupMission>().FromComponentInHierarchy().Eager();
                    c.Bind<PopupLuckySpin>().FromComponentInHierarchy().Eager();
                    c.Bind<PopupLuckyExtraChance>().FromComponentInHierarchy().Eager();
                });
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            PopupKit::AddImage(canvas, "Background", "BgMenu", {}, PopupKit::kScreen,
                               {"Background"});
            PopupMission::Build(canvas);
            PopupLuckySpin::Build(canvas);
            PopupLuckyExtraChance::Build(canvas);
        });
        runtime.RegisterScene(kLoadScreen, [](engine::Scene& scene) {
            scene.CreateObject("SceneContext")
                .AddComponent<engine::SceneContext>()
                .AddInstaller([](engine::Container& c) {
                    c.Bind<DailyQuestReset>().FromNewComponentOnRoot().Eager();
                });
        });
    }
};

}  // namespace game::testing
