#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

// The kinds of prize; a member's name is its kind's type text.
enum class PrizeType : int { Gold = 0, Key = 1, Xp = 2, Level = 3, HonorName = 4 };

constexpr std::string_view ToString(PrizeType type) {
    switch (type) {
        case PrizeType::Gold:
            return "Gold";
        case PrizeType::Key:
            return "Key";
        case PrizeType::Xp:
            return "Xp";
        case PrizeType::Level:
            return "Level";
        case PrizeType::HonorName:
            return "HonorName";
    }
    return {};
}

// The same type texts as constants.
struct Types {
    static constexpr std::string_view GOLD = "Gold";
    static constexpr std::string_view KEY = "Key";
    static constexpr std::string_view XP = "Xp";
    static constexpr std::string_view LEVEL = "Level";
    static constexpr std::string_view HONOR_NAME = "HonorName";
};

// One prize as granted: copied wherever it goes.
struct PrizeArgs {
    std::string Type;                       // a PrizeType member's name
    int Value = 0;                          // the amount; 0 for a title
    std::string CustomMsg;                  // shown under the amount; for a title, the title
    std::function<void()> PostCloseAction;  // after the credit; may be empty
    // Credited when it was granted, with whatever else that action stored: closing
    // its popup only announces it.
    bool Credited = false;
};

}  // namespace game
