#pragma once

#include <string>

#include "engine/runtime/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Image;
class Text;

// A one-line text entry. A press on it (while interactable) gives it the
// focus; while focused the platform delivers typed text, which the field's
// Text shows shaped (Persian joins and runs right to left), with a blinking
// caret at the end of the text. Backspace removes the last character; Enter
// runs the submit listeners and ends the edit. Losing the focus (a press
// elsewhere, or Enter) runs the end-edit listeners. The placeholder is shown
// while the text is empty. `characterLimit` counts code points; 0 is none.
class InputField : public Selectable, public PointerDownHandler, public SelectHandler {
public:
    const std::string& GetText() const { return text_; }
    // Cut to the limit; runs the value listeners when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    // The Text that shows the typing (kept on one line).
    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);
    bool IsFocused() const { return focused_; }

    UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }
    UiEvent<const std::string&>& OnSubmit() { return onSubmit_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    // False when the text did not change.
    bool Replace(std::string text);
    void Show();
    void PlaceCaret();
    double Now() const;

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    double caretPhaseStart_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<Image> caret_;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
    UiEvent<const std::string&> onSubmit_;
};

}  // namespace engine
