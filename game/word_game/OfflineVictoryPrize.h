#pragma once

#include <array>
#include <utility>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The prize view of the offline victory popup: the ordinary prizes of the
// newest level, the season prize of every 50th, or a motivational quote when
// the level was played again.
class OfflineVictoryPrize : public engine::Component {
public:
    static constexpr int kSeasonEvery = 50;

    struct SeasonRow {
        int bound;  // the highest level number of the row
        int zub;
        int gem;
    };
    // Looked up in order: the first row whose bound is at least the level.
    static constexpr std::array<SeasonRow, 4> _seasonPrizes = {{
        {500, 250, 2},
        {1000, 350, 4},
        {1500, 500, 6},
        {2000, 750, 8},
    }};

    // The season prize (main currency, gems) of a level. Past the table's end
    // the last row holds, so every 50th level keeps paying.
    static std::pair<int, int> SeasonPrizeFor(int level);
    // The season prize of the chosen level.
    static std::pair<int, int> GetSeasonPrize();

    // Scene data.
    engine::Ref<engine::Text> SeasonPrizeZub;
    engine::Ref<engine::Text> SeasonPrizeGem;
    engine::Ref<engine::GameObject> CompletePrizes;
    engine::Ref<engine::GameObject> Prizes;
    engine::Ref<engine::GameObject> MotivationalQuoteBackground;
    engine::Ref<engine::Text> MotivationalQuote;

protected:
    // Runs when the popup is first shown.
    void Awake() override;
};

}  // namespace game
