/*
 * Keeps one line of text as UTF-8 and edits it at its end, from setter calls or from the frame's
 * input events. OnSelect opens an edit and asks the input system for typed text, Update applies
 * the events while focused_ holds, and OnDeselect closes the edit. A change to text_ is followed
 * by Show, which copies it to the Text and toggles the placeholder, before value listeners run.
 * The caret is a child Image that Update places last.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/input/InputSystem.h"
#include "engine/platform/Utf8.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Bidi.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTextService.h"

namespace engine {
namespace {

constexpr double kCaretBlinkSeconds = 0.5;
constexpr float kCaretWidth = 4;
constexpr float kCaretGap = 4;  // between the text and the caret

// One line of printable text: line breaks, tabs and other controls go.
std::u32string Printable(std::string_view utf8) {
    std::u32string kept;
    for (const char32_t c : DecodeUtf8(utf8)) {
        // Drops U+0000 to U+001F, U+007F and U+0080 to U+009F, so "a\nb" becomes "ab".
        if (c >= 0x20 && c != 0x7f && !(c >= 0x80 && c < 0xa0))
            kept.push_back(c);
    }
    return kept;
}

}  // namespace

void InputField::SetText(std::string text) {
    if (Replace(std::move(text)))
        onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Replace(std::move(text));
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit counts as none. Setting the text again cuts it to the new limit and runs
    // the value listeners if that shortened it.
    characterLimit_ = std::max(limit, 0);
    SetText(text_);
}

bool InputField::Replace(std::string text) {
    std::u32string codePoints = Printable(text);
    if (characterLimit_ > 0 && codePoints.size() > static_cast<std::size_t>(characterLimit_)) {
        // Cutting code points before encoding never splits a UTF-8 sequence.
        codePoints.resize(static_cast<std::size_t>(characterLimit_));
    }
    std::string kept = EncodeUtf8(codePoints);
    // Compares the cleaned text: setting "a\tb" over "ab" is no change.
    const bool changed = kept != text_;
    text_ = std::move(kept);
    Show();
    return changed;
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    if (text != nullptr)
        text->SetWrap(false);
    Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

void InputField::Awake() {
    Selectable::Awake();
    GameObject& caretObject = GetGameObject().CreateChild("Caret");
    caret_ = &caretObject.AddComponent<Image>();
    caret_->SetRaycastTarget(false);
    caret_->SetEnabled(false);
    Show();
}

void InputField::OnPointerDown(const PointerEventData&) {
    // Takes the press, so nothing beneath the field acts on it; the event
    // system gives the focus.
}

void InputField::OnSelect() {
    if (!IsInteractable() || focused_)
        return;
    focused_ = true;
    caretPhaseStart_ = Now();
    if (auto* input = GetRuntime().Services().TryGet<InputSystem>())
        input->SetTextInputWanted(true);
}

void InputField::OnDeselect() {
    if (!focused_)
        return;
    // Cleared before the listeners run, so a nested call returns at the guard and the end-edit
    // listeners run once per edit.
    focused_ = false;
    if (Image* caret = caret_.Get())
        caret->SetEnabled(false);
    if (auto* input = GetRuntime().Services().TryGet<InputSystem>())
        input->SetTextInputWanted(false);
    onEndEdit_.Invoke(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (!focused_)
        return;
    // Ends the edit and gives the focus up.
    auto* events = GetRuntime().Services().TryGet<EventSystem>();
    // Clearing the selection keeps the event system in step; the edit is closed directly when this
    // object is not the selected one.
    if (events != nullptr && events->Selected() == &GetGameObject()) {
        events->SetSelected(nullptr);
    } else {
        OnDeselect();
    }
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_)
        return;
    auto* input = GetRuntime().Services().TryGet<InputSystem>();
    if (input == nullptr)
        return;
    bool submit = false;
    // Editing code points lets Backspace remove a whole one, however many bytes it takes in UTF-8.
    std::u32string codePoints = DecodeUtf8(text_);
    const std::u32string old = codePoints;
    for (const InputEvent& event : input->FrameEvents()) {
        if (event.kind == InputEvent::Kind::Text) {
            for (const char32_t c : Printable(event.text)) {
                // Only the rest of this event's text is dropped at the limit; a later Backspace in
                // the frame can make room again.
                if (characterLimit_ > 0 &&
                    codePoints.size() >= static_cast<std::size_t>(characterLimit_))
                    break;
                codePoints.push_back(c);
            }
        } else if (event.kind == InputEvent::Kind::KeyDown && event.key == Key::Backspace) {
            if (!codePoints.empty())
                codePoints.pop_back();
        } else if (event.kind == InputEvent::Kind::KeyDown && event.key == Key::Enter) {
            submit = true;
            break;  // the edit ends here; later keys are not for this field
        }
    }
    // The frame's keys together give one notification, and typing then erasing the same letter
    // gives none. Value listeners run before submit ones.
    if (codePoints != old) {
        text_ = EncodeUtf8(codePoints);
        caretPhaseStart_ = Now();
        Show();
        onValueChanged_.Invoke(text_);
    }
    if (submit) {
        onSubmit_.Invoke(text_);
        auto* events = GetRuntime().Services().TryGet<EventSystem>();
        if (events != nullptr && events->Selected() == &GetGameObject()) {
            events->SetSelected(nullptr);
        } else {
            OnDeselect();
        }
        // PlaceCaret could show the caret again after the edit has closed.
        return;
    }
    PlaceCaret();
}

void InputField::Show() {
    if (Text* text = textComponent_.Get())
        text->SetText(text_);
    if (Graphic* placeholder = placeholder_.Get())
        placeholder->SetEnabled(text_.empty());
}

void InputField::PlaceCaret() {
    Image* caret = caret_.Get();
    Text* text = textComponent_.Get();
    if (caret == nullptr || text == nullptr)
        return;
    // The phase repeats each second: 0.3 s after a change the caret shows, at 0.7 s it is hidden.
    const bool visible =
        std::fmod(Now() - caretPhaseStart_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    caret->SetEnabled(visible);
    if (!visible)
        return;

    // Where the caret stands in the text's rectangle: after the last letter,
    // which is the block's left edge in a right-to-left line.
    const Transform& box = text->GetTransform();
    const Rect r = box.LocalRect();
    const float width = text_.empty() ? 0 : text->PreferredWidth();
    // Left edge of the text block: for text 80 wide in 200, it is 120 when right aligned and 60
    // when centred.
    float left = 0;
    switch (text->Alignment()) {
        case TextAlignment::Right:
            left = r.width - width;
            break;
        case TextAlignment::Center:
            left = (r.width - width) / 2;
            break;
        case TextAlignment::Left:
            break;
    }
    bool rightToLeft = text->Direction() == TextDirection::RightToLeft;
    if (text->Direction() == TextDirection::Auto) {
        rightToLeft =
            text_.empty() || BidiParagraph(DecodeUtf8(text_), TextDirection::Auto).IsRightToLeft();
    }
    // Empty text has no direction of its own, so alignment decides: in a width of 200 the caret
    // stands at 4 for left and 196 for right.
    if (text_.empty())
        rightToLeft = text->Alignment() != TextAlignment::Left;
    // With left 60 and width 80, x is 56 right to left and 144 left to right.
    const float x = rightToLeft ? left - kCaretGap : left + width + kCaretGap;
    const float height = text->FontSize() * 1.2f;
    caret->SetColor(text->GetColor());
    Transform& c = caret->GetTransform();
    c.SetSize({kCaretWidth, height});
    c.SetPivot({0.5f, 0.5f});
    c.SetPosition(box.TransformPoint({r.x + x, r.y + r.height / 2}));
    c.SetRotation(box.Rotation());
}

double InputField::Now() const {
    return GetRuntime().Time().unscaledTime;
}

}  // namespace engine
