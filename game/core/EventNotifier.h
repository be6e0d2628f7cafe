#pragma once

#include "engine/runtime/Component.h"

namespace engine {
class Runtime;
}

namespace game {

// Turns the engine's scene and application notifications into lifecycle keys on
// the event bus. Every scene loaded after start-up gets one "Destruction Notifier"
// object carrying this component; it raises the keys of focus loss, quit and the
// end of its scene.
class EventNotifier : public engine::Component {
public:
    // Schedules Init for after the first scene has loaded, so the first scene
    // raises nothing. GameRuntime::Install calls it, before Boot.
    static void Install(engine::Runtime& runtime);

protected:
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    static void Init(engine::Runtime& runtime);
};

}  // namespace game
