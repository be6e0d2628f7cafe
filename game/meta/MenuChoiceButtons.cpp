/*
 * Builds the popup that offers two offline games and handles the presses that lead there and on to
 * the map. Build lays out two buttons through AddChoice, which stores a game mode in each one's
 * BtnChooseOfflineGameMode. A press writes that mode to the shared OfflineGameMode and GameMode
 * objects, then asks the scene manager for the map.
 */
#include "game/meta/MenuChoiceButtons.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameMode.h"
#include "game/core/OfflineGameMode.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/PopupKit.h"

namespace game {

namespace {
constexpr engine::Vec2 kHull{880, 760};
constexpr engine::Vec2 kChoice{340, 400};
// The choices sit this far to either side of the middle: centres 400 apart and buttons 340 wide
// leave a gap of 60.
constexpr float kChoiceX = 200;
constexpr const char* kTitle = "بازی آفلاین";

void AddChoice(engine::GameObject& hull, const char* name, const char* icon, const char* label,
               float x, EOfflineGameMode mode) {
    // The button's own label stays empty because the icon and caption are added as children below.
    engine::Button& button =
        PopupKit::AddTextButton(hull, name, "SquareYellow", "", {x, -20}, kChoice);
    engine::GameObject& object = button.GetGameObject();
    // Neither the icon nor the caption takes raycasts, so a press on them reaches the button
    // beneath.
    PopupKit::AddImage(object, "Icon", icon, {0, 50}, {200, 200}).SetRaycastTarget(false);
    engine::Text& caption = PopupKit::AddText(object, "Caption", label, {0, -130}, {320, 90},
                                              PopupKit::kButtonLabelSize);
    caption.SetRaycastTarget(false);
    object.AddComponent<BtnChooseOfflineGameMode>().mode = mode;
}
}  // namespace

PopupChooseSudokuOrWord& PopupChooseSudokuOrWord::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupChooseSudokuOrWord>(parent, "PopupChooseSudokuOrWord");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHull, true, kTitle);
    // Right to left: the word game first.
    AddChoice(hull, "WordGame", "WordMode", "جدول کلمات", kChoiceX, EOfflineGameMode::WordGame);
    AddChoice(hull, "Sudoku", "SudokuMode", "سودوکو", -kChoiceX, EOfflineGameMode::Sudoku);
    return popup;
}

void BtnOpenPopupChooseSudokuOrWord::Act() {
    if (PopupChooseSudokuOrWord* popup = popupChooseSudokuOrWord.Get())
        popup->Open();
}

void BtnChooseOfflineGameMode::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    sceneManager = &resolver.Resolve<CSceneManager>();
}

void BtnChooseOfflineGameMode::ClickAction() {
    // Both modes are set before the load is asked for, so the map scene can't start with the
    // previous choice.
    OfflineGameMode::Ins().GameMode = mode;
    GameMode::Ins().Mode = EGameModes::Offline;
    if (CSceneManager* manager = sceneManager.Get())
        manager->LoadScene(kMapScene, true);
}

}  // namespace game
