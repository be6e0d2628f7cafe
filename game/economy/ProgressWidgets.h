#pragma once

#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

// The grade and XP on screen. Each kind fills its manager's single slot when
// it starts, so the last one started is the one kept up to date.

class UiSyncGrade final : public engine::Component {
public:
    engine::Ref<engine::Text> Text;

    void Sync(const std::string& val);

protected:
    void Start() override;
};

// "XP/maximum", the numbers as plain as they can be written ("5/20").
class UiSyncXp final : public engine::Component {
public:
    engine::Ref<engine::Text> value;

    void Set(double xp, double maximum);

protected:
    void Start() override;
};

// XP over the maximum, from 0 to 1 (0 with no maximum).
class UiSyncSliderXp final : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;

    void Set(double xp, double maximum);

protected:
    void Start() override;
};

// A number the way the game prints counts: shortest form, no trailing zeros.
std::string FormatNumber(double number);

}  // namespace game
