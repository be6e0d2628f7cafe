/*
 * Chooses what the victory popup shows: a quote for a replayed level, the ordinary prizes, or the
 * season prize with its amounts. The amounts come from the same lookup that pays them, so display
 * and payment agree.
 */
#include "game/word_game/OfflineVictoryPrize.h"

#include <string>

#include "game/front_end/MotivationalQuotes.h"
#include "game/persistence/SelectedOfflineLevel.h"

namespace game {
namespace {

// An empty reference is skipped, so a missing scene object does not stop the rest of the view.
void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(active);
}

void Write(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* target = text.Get())
        target->SetText(std::move(value));
}

}  // namespace

// Bounds are inclusive: level 500 gives {250, 2}, level 550 gives {350, 4}, and level 2050 falls
// through to the last row, {750, 8}.
std::pair<int, int> OfflineVictoryPrize::SeasonPrizeFor(int level) {
    for (const SeasonRow& row : _seasonPrizes) {
        if (row.bound >= level)
            return {row.zub, row.gem};
    }
    return {_seasonPrizes.back().zub, _seasonPrizes.back().gem};
}

std::pair<int, int> OfflineVictoryPrize::GetSeasonPrize() {
    return SeasonPrizeFor(SelectedOfflineLevel::Id());
}

void OfflineVictoryPrize::Awake() {
    // This must run before the win is committed, or a newest level would look like a replay.
    if (!SelectedOfflineLevel::IsLastLevelSelected()) {
        Show(Prizes, false);
        Show(CompletePrizes, false);
        Show(MotivationalQuoteBackground, true);
        if (engine::Text* quote = MotivationalQuote.Get()) {
            quote->GetGameObject().SetActive(true);
            quote->SetText(MotivationalQuotes::Ins().GetNew());
        }
        return;
    }
    Show(MotivationalQuoteBackground, false);
    if (SelectedOfflineLevel::Id() % kSeasonEvery != 0) {
        Show(Prizes, true);
        Show(CompletePrizes, false);
        return;
    }
    Show(Prizes, false);
    Show(CompletePrizes, true);
    const auto [zub, gem] = GetSeasonPrize();
    Write(SeasonPrizeZub, std::to_string(zub) + " پیوژ");
    Write(SeasonPrizeGem, std::to_string(gem) + " الماس");
}

}  // namespace game
