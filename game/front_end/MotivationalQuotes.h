#pragma once

#include <string>
#include <vector>

#include "game/core/SimpleSingleton.h"

namespace game {

// Quotes for the victory screens, from the resource "Jsons/MotivationalQuotes",
// shuffled once. No quote repeats until every one has been given; then the given
// ones, in the order given, become the pool again.
class MotivationalQuotes : public SimpleSingleton<MotivationalQuotes> {
public:
    static constexpr const char* kResourcePath = "Jsons/MotivationalQuotes";

    // The next quote; empty when the resource holds none.
    std::string GetNew();

protected:
    // Throws when the resource is missing or not an array of texts.
    void Init() override;

private:
    std::vector<std::string> _quotes;       // still to give, taken from the back
    std::vector<std::string> _givenQuotes;  // given in this cycle, in order
};

}  // namespace game
