/*
 * Gives the state words of records as string constants, so that code can compare and store one
 * spelling. The words are data rather than labels: changing a letter makes records already written
 * with the old spelling stop matching.
 */
#pragma once

#include <string_view>

namespace game {

// Record status words as stored in the legacy tables and the glory-hall progress file.
struct Status {
    static constexpr std::string_view AVAILABLE = "Available";
    static constexpr std::string_view LOCKED = "Locked";
    static constexpr std::string_view BOUGHT = "Bought";
    static constexpr std::string_view OWNED = "Owned";
    static constexpr std::string_view USED = "Used";
    static constexpr std::string_view FOR_SALE = "ForSale";
    static constexpr std::string_view DELETED = "Deleted";
    static constexpr std::string_view WIP = "Wip";
    static constexpr std::string_view INACTIVE = "Inactive";
    static constexpr std::string_view WON = "Won";
    static constexpr std::string_view LOSE = "Lose";
    // ServerDto.cpp writes "Available", "Completed" and "Selected" out again for honour titles, so
    // a change of those words here must be made there too.
    static constexpr std::string_view COMPLETED = "Completed";
    static constexpr std::string_view SELECTED = "Selected";
    static constexpr std::string_view ACHIEVED = "Achieved";
    static constexpr std::string_view CHECKPOINT = "Checkpoint";
};

}  // namespace game
