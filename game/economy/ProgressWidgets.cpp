/*
 * Shows the grade and the XP in labels and a slider. In Start each widget registers a callback
 * with its manager, naming itself as the owner, then pushes the current value through the same
 * method, so the display does not wait for the first change.
 */
#include "game/economy/ProgressWidgets.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/runtime/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/GradeManager.h"
#include "game/economy/XpManager.h"

namespace game {

std::string FormatNumber(double number) {
    // The shortest form of a double takes at most 24 characters, so 32 are enough and the error
    // code needs no test. For example, 5.0 gives "5" and 2.5 gives "2.5".
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), result.ptr);
}

void UiSyncGrade::Start() {
    GradeManager& grades = GradeManager::Ins();
    // The slot goes quiet once this widget is destroyed.
    grades.SetHudSync([this](const std::string& val) { Sync(val); }, this);
    Sync(std::to_string(grades.Grade));
}

void UiSyncGrade::Sync(const std::string& val) {
    if (Text)
        Text->SetText(val);
}

void UiSyncXp::Start() {
    XpManager& xp = XpManager::Ins();
    xp.SetTextHudSync([this](double quantity, double maximum) { Set(quantity, maximum); }, this);
    Set(xp.GetQuantity(), xp.GetMaxXp());
}

void UiSyncXp::Set(double xp, double maximum) {
    if (value)
        value->SetText(FormatNumber(xp) + "/" + FormatNumber(maximum));
}

void UiSyncSliderXp::Start() {
    XpManager& xp = XpManager::Ins();
    xp.SetSliderHudSync([this](double quantity, double maximum) { Set(quantity, maximum); }, this);
    Set(xp.GetQuantity(), xp.GetMaxXp());
}

void UiSyncSliderXp::Set(double xp, double maximum) {
    if (!slider)
        return;
    // Dividing by a zero maximum would give infinity or NaN, hence the special case. XP 5 of 20
    // gives 0.25; 25 of 20 gives 1.25, which the clamp cuts to 1.
    const float fraction = maximum == 0 ? 0.0f : static_cast<float>(xp / maximum);
    slider->SetValue(std::clamp(fraction, 0.0f, 1.0f));
}

}  // namespace game
