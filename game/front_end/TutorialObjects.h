#pragma once

#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "game/front_end/ETutTypes.h"

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace game {

class TutManager;

// The tutorial's application-wide objects and its steps templates.
struct TutorialObjects {
    // Above the scenes and their popups, below the shared popups' overlays.
    static constexpr int kCanvasOrder = 150;

    // The darkening, the spotlight, the text box and the end button, inactive,
    // on a canvas of their own under the root (the project container's).
    static TutManager& Build(engine::GameObject& root);

    // One step of a steps template: the text, the spotlight's target and the
    // text box's place, in canvas units.
    struct Step {
        std::string msg;
        engine::Vec2 target;
        engine::Vec2 textPosition;
    };
    // Registers the steps template of `type` at its resource path.
    static void RegisterSteps(engine::TemplateRegistry& registry, ETutTypes type,
                              std::vector<Step> steps);
    // The steps of the offline word game's tutorial.
    static void RegisterOfflinePlaySteps(engine::TemplateRegistry& registry);
};

}  // namespace game
