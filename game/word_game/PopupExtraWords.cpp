/*
 * Shows the progress towards the next extra-word prize. Each opening runs Init, which reads the
 * count afresh and allows one prize again.
 */
#include "game/word_game/PopupExtraWords.h"

#include <algorithm>
#include <string>

#include "engine/di/Resolver.h"
#include "game/core/Defaults.h"
#include "game/core/UserMessages.h"
#include "game/word_game/ExtraWordManager.h"

namespace game {

void PopupExtraWords::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    extraWordManager = &resolver.Resolve<ExtraWordManager>();
}

void PopupExtraWords::Open() {
    BasePopup::Open();
    Init();
}

void PopupExtraWords::Init() {
    isAllowedToGetPrize = true;
    const int n = ExtraWordManager::Get();
    const int needed = Defaults::EXTRA_WORD_QUANTITY_TO_PRIZE;
    if (engine::Text* text = progressText.Get())
        text->SetText(std::to_string(n) + " از " + std::to_string(needed));
    // The cast keeps the fraction: 3 of 5 gives 0.6, and a count above the target is held at 1.
    if (engine::Slider* slider = progress.Get())
        slider->SetValue(std::clamp(static_cast<float>(n) / needed, 0.0f, 1.0f));
    if (engine::Text* text = description.Get())
        text->SetText(std::string(n >= needed ? UserMessages::CLICK_TO_GET_PRIZE
                                              : UserMessages::FIND_10_EXTRA_WORD_TO_GET_PRIZE));
    // For whole numbers this equals n >= needed, so the button appears together with the text that
    // invites the click.
    if (engine::GameObject* button = prizeBtn.Get())
        button->SetActive(n > needed - 1);
}

}  // namespace game
