#pragma once

#include <string>
#include <string_view>

#include "game/meta/GoalProgress.h"

namespace game {

// What a glory-hall row shows and does for a title's status and its counter.
struct GloryHallRowLook {
    static constexpr std::string_view kClaim = "گرفتن هدیه";
    static constexpr std::string_view kToSelect = "انتخاب";
    static constexpr std::string_view kSelected = "لقب شما";
    static constexpr std::string_view kToSelectSprite = "SquareGreen";
    static constexpr std::string_view kSelectedSprite = "SquareBlue";

    enum class Click { Nothing, Claim, Select };

    std::string caption;
    std::string_view sprite;  // empty: the button keeps its sprite

    // "Selected" and "Completed" have their own looks; any other status shows as
    // "Available": the progress until the target is reached, then the claim.
    static GloryHallRowLook Of(std::string_view status, GoalProgress progress);
    // A claimed title is selected; an unclaimed one is claimed once its target is
    // reached; a selected one does nothing.
    static Click ClickOf(std::string_view status, GoalProgress progress);
};

}  // namespace game
