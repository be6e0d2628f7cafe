/*
 * Checks buttons, sliders, toggles and text fields by playing pointer, text and key input into a
 * live canvas and reading back values, tints, layout and the notices that listeners heard. Boxes
 * are placed at the canvas origin or at plain offsets from it, so the expected numbers follow from
 * box sizes and tap positions. The input field tests extend the same fixture: their constructor
 * wires a field to its text and placeholder and logs its notices into the shared journal, whose
 * order the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class WidgetTest : public ::testing::Test, public ui_test::UiFixture {};

TEST_F(WidgetTest, AButtonActsOnlyWhileItAndTheGroupsAboveAllowIt) {
    GameObject& panel = Box("panel", {0, 0}, {1000, 1000});
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& button = Box(panel, "button", {0, 0}, {300, 120}).AddComponent<Button>();
    int clicks = 0;
    int downs = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    button.OnPointerDownEvent().AddListener([&] { ++downs; });
    test.Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    // The two switches are tried one at a time: first the group is off with the button on, then
    // the group is on with the button off. Either alone must block the press as well as the click,
    // so both counts stay at 1.
    group.SetInteractable(false);
    test.Tap({0, 0});
    group.SetInteractable(true);
    button.SetInteractable(false);
    test.Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    // Shown greyed while it may not be used.
    EXPECT_LT(panel.Child(0).GetComponent<Image>()->StateTint().a, 1);
}

TEST_F(WidgetTest, AButtonIsDarkerOnlyWhileHeld) {
    GameObject& object = Box("button", {0, 0}, {300, 120});
    object.AddComponent<Button>();
    const Image& image = *object.GetComponent<Image>();
    test.PointerDown({0, 0});
    EXPECT_LT(image.StateTint().r, 1);
    test.PointerUp({0, 0});
    // The pointer is still over the button here, so the darker tint has to follow the hold and not
    // the pointer's position.
    EXPECT_EQ(image.StateTint(), Color::White());
}

TEST_F(WidgetTest, ASliderFollowsThePressAndTheDragAlongItsTrack) {
    GameObject& track = Box("slider", {0, 0}, {800, 60});
    auto& slider = track.AddComponent<Slider>();
    GameObject& fill = Box(track, "fill", {0, 0}, {10, 10});
    GameObject& handle = Box(track, "handle", {0, 0}, {80, 80});
    slider.SetFill(&fill);
    slider.SetHandle(&handle);
    slider.SetRange(0, 10);
    std::vector<float> heard;
    slider.OnValueChanged().AddListener([&](float v) { heard.push_back(v); });

    // The track is 800 wide and centred at 0, so it runs from -400 to 400. A press at 200 gives
    // (200 + 400) / 800 = 0.75, which over the range 0 to 10 is 7.5.
    test.PointerDown({200, 0});  // three quarters along
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    test.PointerMove({-600, 10});  // past the start: held at the minimum
    test.PointerMove({-600, 40});  // no change, no notice
    // The release has a position of its own and counts as a last move: (-200 + 400) / 800 = 0.25,
    // hence the 2.5 that ends the list.
    test.PointerUp({-200, 0});
    EXPECT_EQ(heard, (std::vector<float>{7.5f, 0, 2.5f}));
    test.Step();  // laid out for drawing
    // A quarter of 800 is a fill 200 wide. It starts at the left edge, so its centre is -400 + 200
    // / 2 = -300, while the handle is centred on the value's own point, -400 + 200 = -200.
    EXPECT_FLOAT_EQ(fill.GetTransform().Size().x, 200);
    EXPECT_FLOAT_EQ(fill.GetTransform().LocalPosition().x, -300);
    EXPECT_FLOAT_EQ(handle.GetTransform().LocalPosition().x, -200);

    // 100 is past the range and is clamped to 10. The count of notices stays at 3 because this
    // setter calls no listener.
    slider.SetValueWithoutNotify(100);
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(WidgetTest, ARightToLeftSliderGrowsFromTheRight) {
    auto& slider = Box("slider", {0, 0}, {800, 60}).AddComponent<Slider>();
    slider.SetDirection(Slider::Direction::RightToLeft);
    // The value is measured from the right edge: (400 - 200) / 800 = 0.25. Left to right, the same
    // spot would give 0.75.
    test.Tap({200, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
}

TEST_F(WidgetTest, TogglesFlipOnClickAndAGroupKeepsOneOn) {
    auto& group = MainCanvas().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        GameObject& object = Box("t" + std::to_string(i), {-300.0f + 300 * i, 0}, {200, 200});
        auto& toggle = object.AddComponent<Toggle>();
        auto& mark = *Box(object, "mark", {0, 0}, {50, 50}).GetComponent<Image>();
        toggle.SetGraphic(&mark);
        toggle.SetGroup(&group);
        // `i` is captured by value because the loop changes it; `heard` is shared by the three
        // listeners, so it keeps the order between toggles.
        toggle.OnValueChanged().AddListener(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(&toggle);
    }
    test.Tap({-300, 0});
    test.Tap({300, 0});
    test.Tap({300, 0});  // the one that is on stays on
    // Turning 2 on switches 0 off first, so "0 off" is heard before "2 on". The repeated tap on 2
    // adds no entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"0 on", "0 off", "2 on"}));
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
    EXPECT_FALSE(toggles[0]->GetGameObject().Child(0).GetComponent<Image>()->Enabled());
    EXPECT_TRUE(toggles[2]->GetGameObject().Child(0).GetComponent<Image>()->Enabled());

    group.SetAllowSwitchOff(true);
    // The same tap that changed nothing above now switches the toggle off and leaves the group
    // with none on.
    test.Tap({300, 0});
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

class InputFieldTest : public WidgetTest {
protected:
    InputFieldTest() {
        GameObject& object = Box("field", {0, 0}, {800, 120});
        field = &object.AddComponent<InputField>();
        GameObject& shown = object.CreateChild("text");
        shown.GetTransform().SetSize({760, 100});
        text = &shown.AddComponent<Text>();
        GameObject& hint = object.CreateChild("placeholder");
        placeholder = &hint.AddComponent<Text>();
        placeholder->SetText("نام");
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        field->OnValueChanged().AddListener(
            [this](const std::string& s) { journal.push_back("value " + s); });
        field->OnSubmit().AddListener(
            [this](const std::string& s) { journal.push_back("submit " + s); });
        field->OnEndEdit().AddListener(
            [this](const std::string& s) { journal.push_back("end " + s); });
    }

    InputField* field;
    Text* text;
    Text* placeholder;
};

TEST_F(InputFieldTest, TypingGoesInOnlyWhileFocused) {
    test.TypeText("x");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_FALSE(test.input().IsTextInputWanted());
    test.Tap({0, 0});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(test.input().IsTextInputWanted());
    test.TypeText("سلام");
    EXPECT_EQ(text->GetText(), "سلام");
    EXPECT_FALSE(placeholder->Enabled());
    test.PressKey(Key::Backspace);
    test.Tap({0, 700});  // a press elsewhere ends the edit
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(test.input().IsTextInputWanted());
    // The typed word arrives as one change, not one per letter. Backspace takes off a whole
    // letter, although each of these letters is two bytes in UTF-8.
    EXPECT_EQ(journal, (ui_test::Journal{"value سلام", "value سلا", "end سلا"}));
}

TEST_F(InputFieldTest, EnterSubmitsThenEndsTheEdit) {
    test.Tap({0, 0});
    // All three are queued before a single step, so text and keys must be handled in the order
    // they were queued within one frame. Otherwise "c" could slip into the submitted value.
    test.input().QueueText("ab\n");  // a line break is not text
    test.input().QueueKey(Key::Enter);
    test.input().QueueText("c");  // after the edit ended
    test.Step();
    EXPECT_EQ(journal, (ui_test::Journal{"value ab", "submit ab", "end ab"}));
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, TheLimitCountsLettersNotBytes) {
    field->SetCharacterLimit(3);
    test.Tap({0, 0});
    test.TypeText("واژه");
    // The word has four letters of two bytes each, and the limit keeps three letters, which is six
    // bytes. A cut after three bytes would split the second letter.
    EXPECT_EQ(field->GetText(), "واژ");
    field->SetText("abcdef");
    EXPECT_EQ(field->GetText(), "abc");
    field->SetText("");
    EXPECT_TRUE(placeholder->Enabled());
}

TEST_F(InputFieldTest, TheCaretBlinksAtTheEndOfTheText) {
    test.Tap({0, 0});
    test.TypeText("سلام");
    const Image* caret = field->GetGameObject().Find("Caret")->GetComponent<Image>();
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->Enabled());
    // Right-aligned Persian ends at the block's left edge.
    const float width = text->PreferredWidth();
    EXPECT_GT(width, 0);
    // The text block is 760 wide and centred, so its right edge is at 380. Right-aligned text ends
    // at 380 - width, and the caret stands 4 units beyond that.
    EXPECT_NEAR(caret->GetTransform().Position().x, 380 - width - 4, 1);
    // Half a second hides the caret and another half brings it back, so a full blink takes one
    // second.
    test.Advance(0.5);
    EXPECT_FALSE(caret->Enabled());
    test.Advance(0.5);
    EXPECT_TRUE(caret->Enabled());

    field->SetText("");
    // Clearing the text does not end the edit, so typing goes on without another tap. The block is
    // still right-aligned, which puts the end of a left-to-right run at the right edge, 380,
    // whatever its width.
    text->SetDirection(TextDirection::Auto);
    test.TypeText("abc");  // Latin runs left to right: the caret follows its right end
    EXPECT_NEAR(caret->GetTransform().Position().x, 380 + 4, 1);
}

}  // namespace
}  // namespace engine
