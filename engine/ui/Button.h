#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A pressable element: while interactable, a press runs the pointer-down
// listeners and a click (release over the button after a press on it) runs
// the click listeners. The target graphic darkens while the pointer holds it.
class Button : public Selectable,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    UiEvent<>& OnClick() { return onClick_; }
    UiEvent<>& OnPointerDownEvent() { return onPointerDown_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

private:
    void ShowPressed() { SetPressed(held_ && inside_); }

    UiEvent<> onClick_;
    UiEvent<> onPointerDown_;
    bool held_ = false;
    bool inside_ = false;
};

}  // namespace engine
