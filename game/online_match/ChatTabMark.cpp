/*
 * Checks the page on every update and sets the tab's image to full white while the page is active,
 * or to grey, 185 of 255 per channel, when it is inactive or gone.
 */
#include "game/online_match/ChatTabMark.h"

#include "engine/ui/Image.h"

namespace game {
namespace {
constexpr engine::Color kShown{1, 1, 1, 1};
constexpr engine::Color kHidden{185 / 255.0f, 185 / 255.0f, 185 / 255.0f, 1};
}  // namespace

void ChatTabMark::Update() {
    const engine::GameObject* shown = page.Get();
    if (auto* image = GetGameObject().GetComponent<engine::Image>())
        image->SetColor(shown != nullptr && shown->ActiveSelf() ? kShown : kHidden);
}

}  // namespace game
