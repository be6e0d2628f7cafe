#pragma once

#include <algorithm>

#include "engine/runtime/Component.h"

namespace engine {

// Applies to its object and everything below it: `alpha` multiplies the
// alpha of every graphic (groups above multiply too); with `interactable`
// false, buttons, sliders, toggles and input fields below ignore the pointer;
// with `blocksRaycasts` false, the graphics below are not hit at all, so the
// pointer reaches what lies beneath them.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
