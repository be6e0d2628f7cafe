/*
 * Turns pointer events into a pressed look and listener calls. Held and inside are tracked apart,
 * so sliding off a held button lifts the look and sliding back restores it.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable())
        return;
    held_ = true;
    inside_ = true;  // the press lands on it, whatever hover said
    ShowPressed();
    onPointerDown_.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    // Cleared even when not interactable, so a button disabled mid-press does not stay held.
    held_ = false;
    ShowPressed();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable())
        onClick_.Invoke();
}

void Button::OnPointerEnter(const PointerEventData&) {
    inside_ = true;
    ShowPressed();
}

void Button::OnPointerExit(const PointerEventData&) {
    inside_ = false;
    ShowPressed();
}

}  // namespace engine
