/*
 * Shows the selected arena's run on the detail screen. Both widgets refresh when enabled, reading
 * the index from SelectedArenaIndex and then the arena's data and progress from the repository.
 * ArenaRunStatus turns the win and loss counts into a stage, from which StatusChecker picks the
 * button and its text, while UiArenaDetailLoader fills texts and bars from the counts directly.
 */
#include "game/meta/ArenaDetailWidgets.h"

#include <algorithm>

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/SelectedArenaIndex.h"

namespace game {
namespace {

void Set(const engine::Ref<engine::Text>& field, std::string text) {
    if (engine::Text* shown = field.Get())
        shown->SetText(std::move(text));
}

// An arena with no rounds gives an empty bar instead of a division by zero; 3 of 12 gives 0.25,
// and 13 of 12 is held at 1.
float Share(int part, int whole) {
    return whole == 0
               ? 0.0f
               : std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f);
}

}  // namespace

// The round count is tested before the loss limit, so a last match that also reaches the limit
// counts as AllPlayed. With 12 rounds and a limit of 3, 9 wins and 3 losses give AllPlayed, while
// 5 wins and 3 losses give KnockedOut.
ArenaRunStatus ArenaRunStatus::Of(const ArenaData& arena, const ArenaProgress& run) {
    ArenaRunStatus status;
    if (run.WinRate + run.LoseRate >= arena.TotalRound)
        status.stage = Stage::AllPlayed;
    else if (run.LoseRate >= arena.MaxLoseRound)
        status.stage = Stage::KnockedOut;
    status.royal = status.stage == Stage::AllPlayed && run.WinRate == arena.TotalRound;
    return status;
}

void StatusChecker::Inject(engine::Resolver& resolver) {
    arenaRepository = &resolver.Resolve<ArenaRepository>();
}

void StatusChecker::Refresh() {
    const int index = SelectedArenaIndex::Ins().Index;
    const auto arena = arenaRepository->Get(index);
    const auto run = arenaRepository->GetProgression(index);
    // Without the arena or its run, the buttons and text stay as they were.
    if (!arena || !run)
        return;
    const ArenaRunStatus status = ArenaRunStatus::Of(*arena, *run);
    if (Btn_FindMatch)
        Btn_FindMatch->SetActive(!status.IsFinished());
    if (Btn_GetPrize)
        Btn_GetPrize->SetActive(status.IsFinished());
    // A knocked-out run without a win offers just the exit, with no mention of a prize. While the
    // run is still going the text is left alone, as its button is hidden.
    if (status.stage == ArenaRunStatus::Stage::KnockedOut)
        Set(GetPrizeText, run->WinRate > 0 ? "گرفتن جایزه و خروج" : "خروج");
    else if (status.stage == ArenaRunStatus::Stage::AllPlayed)
        Set(GetPrizeText, status.royal ? "گرفتن جایزه طلائی" : "گرفتن جایزه و خروج");
}

void UiArenaDetailLoader::Inject(engine::Resolver& resolver) {
    arenaRepository = &resolver.Resolve<ArenaRepository>();
}

void UiArenaDetailLoader::Refresh() {
    const int index = SelectedArenaIndex::Ins().Index;
    const auto arena = arenaRepository->Get(index);
    const auto run = arenaRepository->GetProgression(index);
    if (!arena || !run)
        return;
    Set(title, "آرنا شماره " + std::to_string(arena->Index) + "\n" + arena->Title);
    Set(round, "تعداد دست: " + std::to_string(arena->TotalRound));
    Set(loseText,
        "تعداد باخت: " + std::to_string(run->LoseRate) + "/" + std::to_string(arena->MaxLoseRound));
    Set(win,
        "تعداد برد: " + std::to_string(run->WinRate) + "/" + std::to_string(arena->TotalRound));
    Set(checkpoint, "هدیه بردن  " + std::to_string(arena->CheckPoint) + " دست از آرنا");
    Set(checkpointPrize, std::to_string(arena->CheckPointPrize) + " پیوژ");
    Set(golderPrize, std::to_string(arena->RoyalPrize) + " پیوژ");
    // This bar counts matches played, wins included, and jumps to full on a knock-out: 4 wins and
    // 2 losses of 12 show 0.5, but with a limit of 2 they show 1.
    if (engine::Slider* slider = loseSlider.Get()) {
        slider->SetValueWithoutNotify(run->LoseRate >= arena->MaxLoseRound
                                          ? 1.0f
                                          : Share(run->LoseRate + run->WinRate, arena->TotalRound));
    }
    // Wins alone fill this bar, so the same 4 wins of 12 show about 0.33.
    if (engine::Slider* slider = roundSlider.Get())
        slider->SetValueWithoutNotify(Share(run->WinRate, arena->TotalRound));
}

}  // namespace game
