/*
 * Drives the Sudoku scene for tests: it starts the game, puts a chosen level and counter in place,
 * loads the scene and turns moves into taps on screen positions. Start has to run before the board
 * helpers, since they go through the board pointer that Reload fills once the scene's board has
 * loaded. Guess, Lose and the hint and defeat helpers build on the plain taps, and the remaining
 * methods read back lamps, sounds and saved data. Time moves only as the test runtime is stepped,
 * so waits such as WaitOutLock are explicit.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/input/Camera2D.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/Progression.h"
#include "game/economy/GemManager.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/TutChecker.h"
#include "game/persistence/ProgressionManager.h"
#include "game/persistence/SelectedOfflineLevel.h"
#include "game/persistence/SudokuLevelProgressRepository.h"
#include "game/sudoku/BtnHintSudoku.h"
#include "game/sudoku/ItemNumber.h"
#include "game/sudoku/ListCell.h"
#include "game/sudoku/ListNumbers.h"
#include "game/sudoku/PopupOfflineSudokuDefeat.h"
#include "game/sudoku/SelectedCellManager.h"
#include "game/sudoku/SudokuCell.h"
#include "game/sudoku/Timer.h"
#include "game/sudoku/WrongGuessCounter.h"
#include "tests/game/meta/GameRig.h"

namespace game::testing {

// The Sudoku scene of the running game, played through taps on the screen.
class SudokuRig {
public:
    using Repository = SudokuLevelProgressRepository;

    GameRig game;
    // Bound to a member of `game`, which therefore has to be declared first. It shortens the
    // access to taps, time, sound and preferences.
    engine::testing::TestRuntime& test = game.test;
    // Null until the first load and not owned. A test that lets the game itself replace the scene
    // must set it again.
    ListCell* board = nullptr;

    SudokuRig() = default;
    explicit SudokuRig(const engine::testing::TestRuntime::Options& device) : game(device) {}

    // Opens level `id` while the Sudoku counter stands at `counter`.
    void Start(int id = 1, int counter = 1, bool tutorialPlayed = true) {
        ASSERT_TRUE(game.Ready());
        ProgressionManager::Set(Progression::OFFLINE_SUDOKU_LEVEL, counter);
        if (tutorialPlayed)
            TutChecker::SetAsPlayed(ETutTypes::Tutorial_Sudoku);
        OfflineGameMode::Ins().GameMode = EOfflineGameMode::Sudoku;
        GameMode::Ins().Mode = EGameModes::Offline;
        SelectedOfflineLevel::Id() = id;
        // Loading comes last, so the scene starts with the counter, the tutorial flag, the modes
        // and the level number already set.
        Reload();
    }
    // The scene again, as leaving and coming back does.
    void Reload() {
        game.Load("OfflineSudokuGameplay");
        ASSERT_TRUE(test.RunUntil([this] {
            // Looked up again at each poll, because the board may not exist yet in the first
            // frames after the load.
            board = game.Find<ListCell>();
            return board != nullptr && board->IsLoaded();
        }));
        // The lamps read the saved wrong guesses 0.1 s after they start.
        test.Advance(0.15);
    }

    SudokuBoard& Model() { return board->Board(); }
    SudokuCell& Cell(int index) { return *board->Cell(index); }
    // This and the next accessors search the running game at each call, so they keep working after
    // a reload. The object must exist, as the result is dereferenced unchecked.
    WrongGuessCounter& Counter() { return *game.Find<WrongGuessCounter>(); }
    Timer& Clock() { return *game.Find<Timer>(); }
    PopupOfflineSudokuDefeat& Defeat() { return *game.Find<PopupOfflineSudokuDefeat>(); }
    ZubManager& Zub() { return game.Resolve<ZubManager>(); }
    GemManager& Gem() { return game.Resolve<GemManager>(); }
    engine::PlayerPrefs& Prefs() { return test.prefs(); }

    // Indices in ascending order, worked out at the moment of the call. A solved cell is missing
    // from the next list, so a test that needs a fixed target keeps the list or the index.
    std::vector<int> EmptyCells() {
        std::vector<int> cells;
        for (int i = 0; i < SudokuBoard::kCellCount; ++i) {
            if (Model().IsEmpty(i))
                cells.push_back(i);
        }
        return cells;
    }
    // Gives the digit after the answer, with 9 wrapping round to 1: for '5' it is 5 % 9 = 5 and so
    // '6', for '9' it is 0 and so '1'. It is never the answer, and repeated calls agree.
    char WrongDigitFor(int cell) {
        return static_cast<char>('1' + (Model().Answer(cell) - '0') % 9);
    }
    int GivenCell() {
        for (int i = 0; i < SudokuBoard::kCellCount; ++i) {
            if (Model().IsGiven(i))
                return i;
        }
        return -1;
    }

    ItemNumber& Key(char character) {
        for (ItemNumber* item : game.runtime.FindObjectsOfType<ItemNumber>(true)) {
            if (item->character == character)
                return *item;
        }
        throw std::logic_error("no such key");
    }
    void TapCell(int index) { test.Tap(Cell(index).GetTransform().Position()); }
    void Press(char character) { test.Tap(Key(character).GetTransform().Position()); }
    // Selects the cell unless it is selected (a second tap would deselect it), then presses.
    void Guess(int cell, char digit) {
        // With nothing selected the index is an empty optional, which differs from any cell
        // number, so the tap is made then as well.
        if (SelectedCellManager::Ins()->SelectedIndex() != cell)
            TapCell(cell);
        Press(digit);
    }
    // Past the pad's lock after a wrong guess.
    void WaitOutLock() { test.Advance(1.7); }
    void TapHint() {
        const auto* camera = engine::Camera2D::Main(game.runtime);
        // The hint's position is in world space, so the camera has to turn it into a screen point
        // before it can be tapped.
        test.Tap(camera->WorldToScreen(game.Find<BtnHintSudoku>()->GetTransform().Position()));
    }
    void TapDefeatButton(const char* name) {
        engine::GameObject* button = Defeat().GetGameObject().Find(std::string("Hull/") + name);
        if (button == nullptr)
            throw std::logic_error(std::string("no defeat button ") + name);
        test.Tap(button->GetTransform().Position());
    }
    // Five wrong guesses, each after the lock of the one before.
    void Lose() {
        const std::vector<int> empty = EmptyCells();
        // Starts from the guesses already counted, so after two earlier mistakes only three more
        // are made. Each wrong digit is gone after the wait and its cell still selected, so the
        // same cell serves for them all.
        for (int i = Counter().Counter(); i < WrongGuessCounter::MAX_ALLOWED_WRONG_ANSWERS; ++i) {
            Guess(empty[0], WrongDigitFor(empty[0]));
            WaitOutLock();
        }
    }

    int LitLamps() {
        int lit = 0;
        for (const auto& lamp : Counter().Images)
            lit += lamp->GetSprite() == Counter().WrongImage ? 1 : 0;
        return lit;
    }
    // Searches all sounds since the game began, so a clip played before the action in question
    // also counts.
    bool Played(const std::string& clip) const {
        for (const auto& record : test.audio().History()) {
            if (record.clip == clip)
                return true;
        }
        return false;
    }
    std::string SavedBoard() { return Prefs().GetString(Repository::kProgressKey, ""); }
};

}  // namespace game::testing
