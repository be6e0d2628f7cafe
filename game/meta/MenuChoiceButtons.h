#pragma once

#include "engine/runtime/Ref.h"
#include "game/core/EOfflineGameMode.h"
#include "game/front_end/BasePopup.h"
#include "game/front_end/BtnBase.h"

namespace game {

class CSceneManager;

// Where the offline game is chosen; its buttons make the choice.
class PopupChooseSudokuOrWord final : public BasePopup {
public:
    // The two choices, each a BtnChooseOfflineGameMode, on a new inactive object.
    static PopupChooseSudokuOrWord& Build(engine::GameObject& parent);
};

// The main menu's object that opens the choice of offline game.
class BtnOpenPopupChooseSudokuOrWord final : public WorldBtnBase {
public:
    engine::Ref<PopupChooseSudokuOrWord> popupChooseSudokuOrWord;  // scene data

    void Act() override;
};

// Chooses an offline game and goes to the level map.
class BtnChooseOfflineGameMode final : public BtnBase {
public:
    static constexpr const char* kMapScene = "Map";

    EOfflineGameMode mode = EOfflineGameMode::WordGame;  // scene data

    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<CSceneManager> sceneManager;
};

}  // namespace game
