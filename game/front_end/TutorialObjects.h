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
    // text box's place, in canvas units. With a target path, the spotlight
    // goes to what the scene shows there instead of to the target point.
    struct Step {
        std::string msg;
        engine::Vec2 target;
        engine::Vec2 textPosition;
        std::string targetPath = {};
    };
    // A step that lights the scene's objects at the path.
    static Step StepAt(std::string msg, std::string targetPath, engine::Vec2 textPosition) {
        return {std::move(msg), {}, textPosition, std::move(targetPath)};
    }
    // Registers the steps template of `type` at its resource path.
    static void RegisterSteps(engine::TemplateRegistry& registry, ETutTypes type,
                              std::vector<Step> steps);
};

}  // namespace game
