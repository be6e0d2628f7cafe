#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Toggle;

// Toggles that share a group are exclusive: turning one on turns the others
// off. Unless `allowSwitchOff`, a click on the one that is on leaves it on.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    // The first toggle of the group that is on, or null.
    Toggle* ActiveToggle() const;

private:
    bool allowSwitchOff_ = false;
};

// An on/off switch flipped by a click while interactable. Its mark (a
// Graphic) is drawn only while on. Setting `isOn` runs the listeners when it
// changes; SetIsOnWithoutNotify does not.
class Toggle : public Selectable, public PointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGraphic(Graphic* mark);
    ToggleGroup* Group() const { return group_.Get(); }
    // Joining a group while on turns the group's other toggles off.
    void SetGroup(ToggleGroup* group);

    UiEvent<bool>& OnValueChanged() { return onValueChanged_; }

    void OnPointerClick(const PointerEventData& data) override;

private:
    void Set(bool on, bool notify);
    void ShowMark();

    bool isOn_ = false;
    Ref<Graphic> mark_;
    Ref<ToggleGroup> group_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace engine
