#pragma once

#include <string_view>

namespace game {

// State names of the mascot's animator; each is also the trigger that enters the state.
struct SQUIRREL_ANIMATION_STATES {
    static constexpr std::string_view HAPPY = "Happy";
    static constexpr std::string_view SAD = "Sad";
    static constexpr std::string_view RESET = "Reset";
    static constexpr std::string_view DIZZY = "Dizzy";
    static constexpr std::string_view EFFORT = "Effort";
    static constexpr std::string_view ANGRY = "Angry";
    static constexpr std::string_view RESET_TALKING = "ResetTalking";
    static constexpr std::string_view TALKING = "Talking";
    static constexpr std::string_view BORED = "Bored";
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view FART = "Fart";
    static constexpr std::string_view LOOKING_FOR_FART_WITNESS = "LookingForFartWitness";
};

}  // namespace game
