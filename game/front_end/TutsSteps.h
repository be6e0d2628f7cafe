#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/front_end/ETutTypes.h"

namespace game {

// One step of a tutorial: the text, and the two marker objects of the steps
// template whose positions the spotlight and the text box move to. A step
// that names a target lights that instead, wherever the scene shows it when
// the step begins.
struct TutEntity {
    std::string msg;
    engine::Ref<engine::GameObject> position;
    engine::Ref<engine::GameObject> TextPosition;
    // A path of the scene's objects, as ShownBoundsAt reads it; may be empty.
    std::string target;
};

// The root of a steps template: which tutorial it is and its steps in order.
class TutsSteps : public engine::Component {
public:
    ETutTypes _currentType = ETutTypes::Tutorial_MainMenu;
    std::vector<TutEntity> steps;
};

}  // namespace game
