/*
 * Reads the selected arena's index once, in Awake, and switches off one of the two chat parts: the
 * set-line part when the index equals kFreeTextArena, otherwise the free-text part.
 */
#include "game/online_match/ChatHiders.h"

#include "engine/runtime/GameObject.h"
#include "game/core/SelectedArenaIndex.h"
#include "game/game_server/ChatRules.h"

namespace game {

void CustomChatHider::Awake() {
    if (SelectedArenaIndex::Ins().Index != ChatRules::kFreeTextArena)
        GetGameObject().SetActive(false);
}

void TemplateChatHider::Awake() {
    if (SelectedArenaIndex::Ins().Index == ChatRules::kFreeTextArena)
        GetGameObject().SetActive(false);
}

}  // namespace game
