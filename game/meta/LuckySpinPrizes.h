#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// One entry of a prize list; every prize is main currency, so Type is not read.
struct PrizeModel {
    std::string Type;
    int Value = 0;
};

// A lucky-spin prize list as its asset holds it: an array of objects whose "Value" is
// a whole amount of 0 or more that an int holds; nothing, with a log line naming key,
// for anything else.
std::optional<std::vector<PrizeModel>> ParseLuckySpinPrizes(const std::string& key,
                                                            const std::string& text);

}  // namespace game
