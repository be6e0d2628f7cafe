#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/game/front_end/FrontEndTestRuntime.h"

namespace game::testing {

// A screen with one interface button of type B at its centre, injected by the
// application-wide container.
template <class B>
inline B& MakeButton(FrontEndTestRuntime& f, engine::Vec2 at = {}) {
    engine::GameObject& canvas = f.runtime.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    B* button = nullptr;
    f.Container().Instantiate(
        [&](engine::GameObject& parent) -> engine::GameObject& {
            engine::GameObject& object = parent.CreateChild("Button");
            object.GetTransform().SetLocalPosition(at);
            object.GetTransform().SetSize({300, 150});
            object.AddComponent<engine::Image>();
            button = &object.AddComponent<B>();
            return object;
        },
        canvas);
    return *button;
}

// The one-shot sounds played, so without the music.
inline std::vector<std::string> PlayedClips(FrontEndTestRuntime& f) {
    std::vector<std::string> clips;
    for (const engine::PlayRecord& record : f.test.audio().History()) {
        if (!record.loop)
            clips.push_back(record.clip);
    }
    return clips;
}

}  // namespace game::testing
