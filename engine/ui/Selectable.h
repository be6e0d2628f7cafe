#pragma once

#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace engine {

class Graphic;

// The common part of buttons, sliders, toggles and input fields: whether the
// pointer may act on it (its own flag and every CanvasGroup above), and the
// tint its target graphic gets while pressed or while it may not be used.
// The target graphic is the Graphic on the same object unless one is set.
class Selectable : public Component {
public:
    struct Tints {
        Color normal = Color::White();
        Color pressed{0.8f, 0.8f, 0.8f, 1};
        Color disabled{0.75f, 0.75f, 0.75f, 0.6f};
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // The own flag and every CanvasGroup above allow it.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    void SetTints(Tints tints) { tints_ = tints; }

protected:
    void SetPressed(bool pressed) { pressed_ = pressed; }
    bool IsPressed() const { return pressed_; }
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> target_;
    Tints tints_;
};

}  // namespace engine
