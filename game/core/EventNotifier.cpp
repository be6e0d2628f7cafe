/*
 * Raises bus keys from engine notifications in two stages: Install waits for the first scene load,
 * then Init adds the hooks that serve later scenes. The load hook also creates the component that
 * reports focus loss, quit and its own destruction.
 */
#include "game/core/EventNotifier.h"

#include <string>

#include "engine/runtime/Runtime.h"
#include "game/core/EventNames.h"
#include "game/core/Mechanism.h"

namespace game {

void EventNotifier::Install(engine::Runtime& runtime) {
    runtime.AddAfterFirstSceneLoadHook([&runtime] { Init(runtime); });
}

void EventNotifier::Init(engine::Runtime& runtime) {
    runtime.AddSceneLoadedHook([](engine::Scene& scene) {
        Mechanism::Ins().Fire(std::string(EventNames::ON_SCENE_LOAD) + scene.Name());
        Mechanism::Ins().Fire(EventNames::ON_EVERY_SCENE_LOAD);
        scene.GetRuntime().CreateObject("Destruction Notifier").AddComponent<EventNotifier>();
    });
    runtime.AddSceneUnloadedHook([](engine::Scene& scene) {
        Mechanism::Ins().Fire(std::string(EventNames::ON_SCNE_UNLOAD) + scene.Name());
    });
}

void EventNotifier::OnDestroy() {
    Mechanism::Ins().Fire(EventNames::ON_DESTROY);
}

void EventNotifier::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        Mechanism::Ins().Fire(EventNames::ON_PAUSE_AND_QUIT);
}

void EventNotifier::OnApplicationQuit() {
    Mechanism::Ins().Fire(EventNames::ON_QUIT);
    // Focus loss raises this key too, so a repeating handler may run more than once before the
    // application ends.
    Mechanism::Ins().Fire(EventNames::ON_PAUSE_AND_QUIT);
}

}  // namespace game
