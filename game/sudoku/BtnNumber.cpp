/*
 * Turns a press on a number key into one TryNum call on the selection manager. The key's
 * ItemNumber is looked up in Awake, and a press without one does nothing.
 */
#include "game/sudoku/BtnNumber.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "game/core/ESfxKey.h"
#include "game/front_end/VexaSfx.h"
#include "game/sudoku/ItemNumber.h"
#include "game/sudoku/SelectedCellManager.h"

namespace game {

void BtnNumber::Inject(engine::Resolver& resolver) {
    vexaSfx = &resolver.Resolve<VexaSfx>();
}

void BtnNumber::Awake() {
    _number = GetGameObject().GetComponent<ItemNumber>();
}

void BtnNumber::OnPointerDown(const engine::PointerEventData&) {
    ItemNumber* number = _number.Get();
    if (number == nullptr)
        return;
    if (!number->IsUsable()) {
        vexaSfx->Play(ESfxKey::Error);
        return;
    }
    // Without a manager the press is dropped silently.
    if (SelectedCellManager* manager = SelectedCellManager::Ins())
        manager->TryNum(number->character);
}

}  // namespace game
