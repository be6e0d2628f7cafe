/*
 * Builds the Sudoku scene in code, from the camera to the popups. Build creates the context, the
 * world canvas, the play canvas and the popup canvas in turn, and the helpers return what later
 * ones need: BuildBoard gives the board to the pad, and BuildHud gives the wrong guess counter to
 * the defeat popup. The helpers wire components together by setting their public fields, while
 * other links come from the installer's bindings. RegisterTemplates finds the finished objects
 * again by their names, so those names are part of the contract between the two halves.
 */
#include "game/sudoku/OfflineSudokuGameplayScene.h"

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Camera2D.h"
#include "engine/input/Collider2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ESceneNames.h"
#include "game/core/Palette.h"
#include "game/core/PersianNumbers.h"
#include "game/economy/PopupShop.h"
#include "game/economy/WalletWidgets.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/PopupButtons.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/SceneCanvas.h"
#include "game/front_end/TutorialObjects.h"
#include "game/sudoku/BtnHintSudoku.h"
#include "game/sudoku/BtnNumber.h"
#include "game/sudoku/ItemNumber.h"
#include "game/sudoku/ListCell.h"
#include "game/sudoku/ListNumbers.h"
#include "game/sudoku/PopupOfflineSudokuDefeat.h"
#include "game/sudoku/SelectedCellManager.h"
#include "game/sudoku/SodukuGameplayInstaller.h"
#include "game/sudoku/SudokuButtons.h"
#include "game/sudoku/SudokuCell.h"
#include "game/sudoku/SudokuColors.h"
#include "game/sudoku/SudokuLayout.h"
#include "game/sudoku/SudokuRules.h"
#include "game/sudoku/Timer.h"
#include "game/sudoku/WrongGuessCounter.h"
#include "game/word_game/OfflineLevelLayout.h"
#include "game/word_game/OfflineLevelPopups.h"

namespace game {
namespace {

using engine::Vec2;
using L = SudokuLayout;

// Positions and sizes are in canvas units, with centres measured from the middle of the parent and
// y pointing up. On a canvas 1920 units high the top edge is at 960, so the row at y 880 has its
// centre 80 units below it.
constexpr Vec2 kHintSize{150, 150};
constexpr Vec2 kCoinCentre{-470, 880};
constexpr Vec2 kCoinTextCentre{-350, 880};
constexpr Vec2 kSettingsCentre{460, 880};
constexpr Vec2 kIconSize{90, 90};
constexpr Vec2 kLampSize{80, 90};
constexpr float kDigitFontSize = 66;
constexpr float kKeyFontSize = 70;
constexpr float kTimerFontSize = 54;
constexpr int kPopupCanvasOrder = OfflineLevelLayout::kPopupCanvasOrder;

constexpr Vec2 kDefeatHullSize{900, 1100};
constexpr Vec2 kDefeatButtonSize{620, 150};
constexpr Vec2 kIntroHullSize{900, 900};

void BuildWorld(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    // This is half of the visible height: 5 here shows 10 world units from bottom to top.
    camera.AddComponent<engine::Camera2D>().SetOrthographicSize(
        OfflineSudokuGameplayScene::kCameraHalfHeight);

    engine::GameObject& world = scene.CreateObject("WorldCanvas");
    auto& canvas = world.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    // Taps here belong to the colliders, not to the interface.
    canvas.SetInteractable(false);
    // Shrinks canvas units to world units so that both canvases can use the same coordinates. 1920
    // / (2 * 5) gives 192 canvas units per world unit, so the scale is 1/192 and the 150-unit hint
    // becomes about 0.78 world units wide. Changing the camera's half height changes this scale
    // with it.
    world.GetTransform().SetLocalScale(1 / OfflineSudokuGameplayScene::kCanvasPerWorld);
    PopupKit::AddImage(world, "Background", "BgGameplay", {}, PopupKit::kScreen, {"Background"});

    engine::GameObject& hint =
        PopupKit::AddImage(world, "Hint", "Hint", L::kHintCentre, kHintSize).GetGameObject();
    // The box has the same size as the picture, so the area that takes the tap matches what the
    // player sees.
    hint.AddComponent<engine::Collider2D>().SetBox(kHintSize);
    hint.AddComponent<BtnHintSudoku>();
}

// Coin, clock and lamps are decoration and have raycasts switched off, while the settings picture
// has them on because it acts as a button. The counter is returned because the defeat popup, built
// later, resets it after a watched ad.
WrongGuessCounter& BuildHud(engine::GameObject& canvas) {
    PopupKit::AddImage(canvas, "Coin", "Coin", kCoinCentre, kIconSize).SetRaycastTarget(false);
    auto& coins = canvas.CreateChild("Coins").AddComponent<UiSyncCoin>();
    coins._text = &PopupKit::AddOutlinedText(coins.GetGameObject(), "Text", "", {}, {160, 90},
                                             kTimerFontSize);
    coins.GetTransform().SetLocalPosition(kCoinTextCentre);

    OfflineLevelLayout::BuildTitle(canvas, OfflineLevelLayout::kTitleCentre);

    engine::Image& settings =
        PopupKit::AddImage(canvas, "Settings", "Settings", kSettingsCentre, kIconSize);
    settings.SetRaycastTarget(true);
    settings.GetGameObject().AddComponent<BtnOpenPopupSettingLimited>();

    // The clock is placed from the timer's centre, 150 units to its left, so moving the timer
    // takes the clock along.
    PopupKit::AddImage(canvas, "Clock", "Clock", {L::kTimerCentre.x - 150, L::kTimerCentre.y},
                       kIconSize)
        .SetRaycastTarget(false);
    engine::GameObject& timerObject = canvas.CreateChild("Timer");
    timerObject.GetTransform().SetLocalPosition(L::kTimerCentre);
    auto& timer = timerObject.AddComponent<Timer>();
    timer.Sync = &PopupKit::AddOutlinedText(timerObject, "Text", "", {}, {260, 90}, kTimerFontSize);

    engine::GameObject& lamps = PopupKit::AddRect(canvas, "Lamps", L::kLampsCentre, {460, 100});
    auto& counter = lamps.AddComponent<WrongGuessCounter>();
    // The number of lamps follows the counter's own limit, so there is one lamp for each allowed
    // wrong answer.
    for (int i = 0; i < WrongGuessCounter::MAX_ALLOWED_WRONG_ANSWERS; ++i) {
        // Subtracting 2 puts the third lamp at the middle of the row: i = 0 lies two pitches to
        // the left, i = 2 at 0 and i = 4 two pitches to the right. The row is centred only for
        // five lamps, so a different limit needs a different offset.
        const float x = L::kLampPitch * (i - 2);
        engine::Image& lamp = PopupKit::AddImage(lamps, "Lamp" + std::to_string(i + 1),
                                                 "SudokuLampOff", {x, 0}, kLampSize);
        lamp.SetPreserveAspect(true);
        lamp.SetRaycastTarget(false);
        counter.Images.push_back(&lamp);
    }
    // Every lamp starts with the unlit picture; the lit one is loaded once here and shared through
    // the counter.
    counter.WrongImage = PopupKit::LoadSprite(canvas.GetRuntime(), "SudokuLampOn");
    return counter;
}

// Creates the board picture with its ListCell, then the cells above it. The cells are siblings of
// the board picture, not its children, so moving the board object alone would leave them behind.
ListCell& BuildBoard(engine::GameObject& canvas) {
    engine::GameObject& boardObject =
        PopupKit::AddImage(canvas, "Board", "SudokuBoard", L::kBoardCentre,
                           {L::kBoardSize, L::kBoardSize})
            .GetGameObject();
    auto& board = boardObject.AddComponent<ListCell>();
    for (int i = 0; i < SudokuBoard::kCellCount; ++i) {
        // Cells are children of the canvas, so their centres are canvas points.
        engine::GameObject& cellObject = PopupKit::AddRect(
            canvas, "Cell" + std::to_string(i), L::CellCentre(i), {L::kCellSize, L::kCellSize});
        // The background starts fully transparent, so the board picture shows through until the
        // cell is given a colour.
        auto& background = cellObject.AddComponent<engine::Image>();
        background.SetColor(engine::Color::Clear());
        background.SetCornerRadius(12);
        auto& cell = cellObject.AddComponent<SudokuCell>();
        cell.Background = &background;
        engine::Text& digit = PopupKit::AddOutlinedText(
            cellObject, "Digit", "", {0, 2}, {L::kCellSize, L::kCellSize}, kDigitFontSize);
        digit.SetColor(SudokuColors::Digit);
        // The digit starts empty and inactive, so a cell shows nothing before the board has been
        // set up.
        digit.GetGameObject().SetActive(false);
        cell.RtlTextMeshPro = &digit;
        // Cells must be added in index order, because ListCell matches them by position with the
        // characters of the level strings. Cells[i] is therefore the object named "Cell" plus i,
        // standing at CellCentre(i).
        board.Cells.push_back(&cell);
    }
    // The manager receives the board by injection, so nothing has to be wired here.
    canvas.CreateChild("SelectedCellManager").AddComponent<SelectedCellManager>();
    return board;
}

// Makes ten keys: indices 0 to 8 are the digits and index 9 is the eraser. The board reference
// lets ListNumbers ask which digits are finished.
void BuildPad(engine::GameObject& canvas, ListCell& board) {
    engine::GameObject& pad = canvas.CreateChild("Pad");
    auto& numbers = pad.AddComponent<ListNumbers>();
    numbers.listCell = &board;
    for (int key = 0; key < 10; ++key) {
        const bool eraser = key == 9;
        engine::Image& face =
            PopupKit::AddImage(pad, eraser ? "Eraser" : "Key" + std::to_string(key + 1),
                               "SudokuKey", L::KeyCentre(key), L::kKeySize);
        face.SetRaycastTarget(true);
        engine::GameObject& object = face.GetGameObject();
        auto& button = object.AddComponent<engine::Button>();
        auto& item = object.AddComponent<ItemNumber>();
        // Digits are characters, not numbers: key 0 gives '1' and key 8 gives '9'. The eraser has
        // its own character, which ListNumbers skips when it checks all keys, so the eraser is not
        // used up.
        item.character = eraser ? ItemNumber::kEraser : static_cast<char>('1' + key);
        item.Button = &button;
        object.AddComponent<BtnNumber>();
        // The icon or label lies on top of the key's face and must let presses through, since the
        // button sits on the face's object.
        if (eraser) {
            PopupKit::AddImage(object, "Icon", "Eraser", {0, 6}, {90, 90}).SetRaycastTarget(false);
        } else {
            engine::Text& label = PopupKit::AddText(object, "Label", std::string(1, item.character),
                                                    {0, 8}, L::kKeySize, kKeyFontSize);
            label.SetWrap(false);
            label.SetRaycastTarget(false);
        }
        // ListNumbers looks a key up by its character in this list, so a key left out would not be
        // refreshed when its digit is completed.
        numbers.Numbers.push_back(&item);
    }
}

// Only the replay and ad buttons are handed to the popup, which adds their listeners in its Start.
// Continuing for the currency is handled by a component on that button itself.
void BuildDefeatPopup(engine::GameObject& popups, WrongGuessCounter& counter) {
    engine::GameObject& root = popups.CreateChild("PopupOfflineSudokuDefeat");
    // The root starts inactive, so the popup stays hidden until Open() activates it.
    root.SetActive(false);
    root.GetTransform().SetSize(PopupKit::kScreen);
    auto& popup = root.AddComponent<PopupOfflineSudokuDefeat>();
    popup.wrongGuessCounter = &counter;

    engine::GameObject& overlay = PopupKit::AddRect(root, "Overlay", {}, PopupKit::kScreen);
    engine::Color shade = Palette::kShade;
    // The alpha is changed on a local copy, which leaves the shared palette colour as it is.
    shade.a = 0.85f;
    overlay.AddComponent<engine::Image>().SetColor(shade);  // takes every press behind it

    engine::Image& panel = PopupKit::AddImage(root, "Hull", "PopupPanel", {}, kDefeatHullSize);
    engine::GameObject& hull = panel.GetGameObject();
    // Half of the hull's height puts the header's centre on its top edge: 1100 / 2 = 550, so the
    // 170-unit header reaches 85 units above the panel and 85 into it.
    PopupKit::AddImage(hull, "Header", "PopupHeader", {0, kDefeatHullSize.y / 2}, {640, 170});
    PopupKit::AddOutlinedText(hull, "Heading", "باختید!", {0, kDefeatHullSize.y / 2 + 6},
                              {600, 150}, 56);
    // The number in the message comes from the rule's constant, so the wording follows a change of
    // the limit.
    PopupKit::AddText(hull, "Message",
                      std::string(PersianNumbers::Word(SudokuRules::MAX_ALLOWED_WRONG_ANSWERS)) +
                          " بار اشتباه زدید. دوباره تلاش کنید یا ادامه دهید.",
                      {0, 280}, {760, 200});

    popup.replayButton = &PopupKit::AddTextButton(hull, "Replay", "SquareBlue", "از اول", {0, 60},
                                                  kDefeatButtonSize);
    PopupKit::AddTextButton(hull, "ContinueByZub", "SquareGreen",
                            "ادامه با " + std::to_string(SudokuRules::CONTINUE_PRICE) + " پیوژ",
                            {0, -130}, kDefeatButtonSize)
        .GetGameObject()
        .AddComponent<BtnContinueSudokuByZub>();
    engine::Button& ad = PopupKit::AddTextButton(
        hull, "ContinueByAd", "SquareYellow", "ادامه با دیدن ویدیو", {0, -320}, kDefeatButtonSize);
    // The popup needs two references to the same button: the component to listen for the click,
    // and the object to hide it once this level's ad has been used.
    popup.resetByAd = &ad;
    popup.continueByWatchingAdButton = &ad.GetGameObject();
}

void BuildTutorialPopup(engine::GameObject& popups) {
    auto& popup = PopupKit::MakePopup<PopupSudokuTutorial>(popups, "PopupSudokuTutorial");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kIntroHullSize, true, "سودوکو");
    PopupKit::AddText(hull, "Text",
                      "جدول را طوری پر کنید که در هر سطر، هر ستون و هر مربع سه در سه، "
                      "عددهای ۱ تا ۹ هر کدام فقط یک بار بیایند.",
                      {0, 90}, {760, 360});
    PopupKit::AddTextButton(hull, "Start", "SquareGreen", "بزن بریم", {0, -280}, {460, 150})
        .GetGameObject()
        .AddComponent<BtnClosePopupSudokuTutorial>();
}

}  // namespace

void OfflineSudokuGameplayScene::Register(engine::Runtime& runtime) {
    runtime.RegisterScene(std::string(SCENE_NAMES::OFFLINESUDOKUGAMEPLAY),
                          [](engine::Scene& scene) { Build(scene); });
}

engine::SceneContext& OfflineSudokuGameplayScene::Build(engine::Scene& scene) {
    auto& context = scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
    // Apart from the tutorial checker, which is created on the root, these bindings look for
    // components in the scene, so each component they name has to be built below.
    context.AddInstaller(&SodukuGameplayInstaller::InstallBindings);

    BuildWorld(scene);

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<SceneCanvas>();
    // The board first: it chooses the level (and may drop a foreign saved
    // slot) before the timer and the lamps read that slot.
    ListCell& board = BuildBoard(canvas);
    BuildPad(canvas, board);
    WrongGuessCounter& counter = BuildHud(canvas);
    OfflineLevelLayout::BuildSquirrel(canvas, OfflineLevelLayout::kSquirrelCentre);

    engine::GameObject& popups = scene.CreateObject("PopupCanvas");
    // Popups live on a canvas of their own, so one sort order places all of them against the
    // board's canvas.
    popups.AddComponent<engine::Canvas>().SetSortOrder(kPopupCanvasOrder);
    PopupShop::Build(popups);
    BuildDefeatPopup(popups, counter);
    OfflineLevelPopups::BuildVictoryPopup(popups);
    BuildTutorialPopup(popups);
    PopupSettingLimited::Build(popups);
    return context;
}

// The paths repeat names given by the builders above: "Board", "Cell40", "Pad" and "Lamps" under
// "Canvas", and "Hint" under "WorldCanvas". Renaming one there means changing it here too. Cell40
// is the middle of the indices 0 to 80. The limit and the hint price are taken from SudokuRules,
// so the texts keep to the actual rules.
void OfflineSudokuGameplayScene::RegisterTemplates(engine::TemplateRegistry& registry) {
    // Each step lights its object where the scene shows it when the step begins.
    TutorialObjects::RegisterSteps(
        registry, ETutTypes::Tutorial_Sudoku,
        {
            TutorialObjects::StepAt(
                "این جدول سودوکو است. هر سطر، هر ستون و هر مربع سه در سه باید عددهای ۱ تا ۹ را "
                "یک بار داشته باشد.",
                "Canvas/Board", {0, -560}),
            TutorialObjects::StepAt(
                "روی یک خانه‌ی خالی بزنید تا انتخاب شود.",
                "Canvas/Cell40", {0, -560}),
            TutorialObjects::StepAt("حالا عدد آن خانه را از این صفحه کلید بزنید.", "Canvas/Pad",
                                    {0, 330}),
            TutorialObjects::StepAt(
                "هر حدس اشتباه یک چراغ را روشن می‌کند. با " +
                    std::string(PersianNumbers::Word(SudokuRules::MAX_ALLOWED_WRONG_ANSWERS)) +
                    " اشتباه مرحله را می‌بازید.",
                "Canvas/Lamps", {0, 380}),
            TutorialObjects::StepAt("اگر گیر کردید، راهنما با " +
                                        PersianNumbers::Digits(SudokuRules::HINT_PRICE) +
                                        " پیوژ یک خانه را پر می‌کند.",
                                    "WorldCanvas/Hint", {0, -300}),
        });
}

}  // namespace game
