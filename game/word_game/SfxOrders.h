#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/ESfxKey.h"
#include "game/core/SimpleSingleton.h"

namespace game {

// One set of the mascot's voice lines, played in rotation.
struct OrderModel {
    std::string SetName;
    int CurrentIndex = 0;
    // A voice line and its length in milliseconds.
    std::vector<std::pair<ESfxKey, int>> Sfx;
};

// The mascot's voice-line sets for the whole run. Each set is shuffled once when
// the instance is made, then played in that order, round and round, so a line
// repeats only after the whole set has been heard.
class SfxOrders : public SimpleSingleton<SfxOrders> {
public:
    static constexpr std::string_view ANGRY = "Angry";
    static constexpr std::string_view BORED = "Bored";
    static constexpr std::string_view ENCOURAGEMENT = "Encouragement";

    SfxOrders();

    // The next line of the first set of that name; throws std::out_of_range for
    // a name no set has.
    std::pair<ESfxKey, int> Get(std::string_view setName);

    const std::vector<OrderModel>& OrderModels() const { return orderModels_; }

protected:
    void Init() override;

private:
    std::vector<OrderModel> orderModels_;
};

}  // namespace game
