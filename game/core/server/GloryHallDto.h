#pragma once

#include <string>

namespace game {

// One honour title of the cloud save: Id is the title's counter key, Target the
// count that earns it, Status its state word ("Available", "Completed", "Selected").
struct GloryHallDto {
    std::string Id;
    int Target = 0;
    std::string Status;
    bool operator==(const GloryHallDto&) const = default;
};

}  // namespace game
