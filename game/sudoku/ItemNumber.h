#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"

namespace game {

// One key of the number pad: a digit, or "." for the eraser. The key may be
// used while its button is interactable.
class ItemNumber : public engine::Component {
public:
    static constexpr char kEraser = '.';

    // Scene data.
    char character = kEraser;
    engine::Ref<engine::Button> Button;

    bool IsUsable() const { return Button && Button->Interactable(); }
    void Activate() {
        if (Button)
            Button->SetInteractable(true);
    }
    void Deactivate() {
        if (Button)
            Button->SetInteractable(false);
    }
};

}  // namespace game
