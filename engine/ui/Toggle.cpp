/*
 * Keeps a switch's state, its mark and its group in step: clicks and setters end in Set, which
 * stores the state, updates the mark, turns the group's others off and then notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/Graphic.h"

namespace engine {

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : GetRuntime().FindObjectsOfType<Toggle>(true)) {
        if (toggle->Group() == this && toggle->IsOn())
            return toggle;
    }
    return nullptr;
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGraphic(Graphic* mark) {
    mark_ = mark;
    ShowMark();
}

void Toggle::SetGroup(ToggleGroup* group) {
    group_ = group;
    if (isOn_ && group != nullptr) {
        // Gets past Set's early return, so the others are turned off; this toggle's listeners hear
        // true again.
        isOn_ = false;
        Set(true, true);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable())
        return;
    const ToggleGroup* group = group_.Get();
    if (isOn_ && group != nullptr && !group->AllowSwitchOff())
        return;
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_)
        return;
    isOn_ = on;
    ShowMark();
    if (on) {
        if (const ToggleGroup* group = group_.Get()) {
            for (Toggle* other : GetRuntime().FindObjectsOfType<Toggle>(true)) {
                // The recursion ends here, as a call with false skips this loop; the others'
                // listeners run before this toggle's.
                if (other != this && other->Group() == group)
                    other->Set(false, notify);
            }
        }
    }
    if (notify)
        onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowMark() {
    if (Graphic* mark = mark_.Get())
        mark->SetEnabled(isOn_);
}

}  // namespace engine
