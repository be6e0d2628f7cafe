/*
 * Runs the answer grid from level to win. Start picks the loader for the current mode and passes
 * its level to Load, which counts the cells, packs the words and has BuildRows create the rows.
 * LineWords and Cells then walk those rows, and judging, revealing and the win check work on what
 * they return. CheckWin runs on every update and reports a finished grid once, to the counter of
 * the mode. The area's size is kept in the runtime's state and has to be set before the packing
 * reads it.
 */
#include "game/word_game/WordRegion.h"

#include <stdexcept>
#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/core/ESceneNames.h"
#include "game/core/GameMode.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/VexaSfx.h"
#include "game/word_game/Cell.h"
#include "game/word_game/CellSizeManager.h"
#include "game/word_game/Entities.h"
#include "game/word_game/ExtraWordSeams.h"
#include "game/word_game/GridLayout.h"
#include "game/word_game/GuessCounters.h"
#include "game/word_game/GuessJudge.h"
#include "game/word_game/LetterFolding.h"
#include "game/word_game/LevelLoaders.h"
#include "game/word_game/LevelProgress.h"
#include "game/word_game/LineWord.h"
#include "game/word_game/WordRegionRow.h"

namespace game {
namespace {

// The win check waits this long after the grid starts, so restored cells can come back.
constexpr double kWinCheckDelay = 2;

}  // namespace

// Throws std::logic_error until Start or Load has stored a size, so a missing size cannot be
// mistaken for zero.
engine::Vec2 WordRegion::wordRegionSize() {
    if (!RunSize())
        throw std::logic_error("world region size should not be null");
    return *RunSize();
}

// Services that depend on the mode are only tried and may be null, so their users have to test for
// that; the sound and scene services are required.
void WordRegion::Inject(engine::Resolver& resolver) {
    instantiator_ = resolver.GetInstantiator();
    levelProgress_ = engine::Ref<LevelProgress>(resolver.TryResolve<LevelProgress>());
    offlineLevelLoader_ = resolver.TryResolve<IOfflineLevelLoader>();
    onlineLevelLoader_ = resolver.TryResolve<IOnlineLevelLoader>();
    extraWordManager_ = resolver.TryResolve<IExtraWordJudge>();
    offlineRightGuessCounter_ = resolver.TryResolve<IOfflineRightGuessCounter>();
    onlinePlayerCorrectCounter_ = resolver.TryResolve<IOnlinePlayerCorrectCounter>();
    vexaSfx_ = &resolver.Resolve<VexaSfx>();
    sceneManager_ = &resolver.Resolve<CSceneManager>();
}

void WordRegion::Awake() {
    SingletonExistingMono<WordRegion>::Awake();
}

ILevelLoader* WordRegion::LoaderOfMode() const {
    return GameMode::IsOnLine() ? onlineLevelLoader_ : offlineLevelLoader_;
}

void WordRegion::Start() {
    // Clock and size are set before the early return, so a grid that was loaded beforehand still
    // gets its delay counted from here.
    startCheckingTime = GetRuntime().Time().time;
    if (rt)
        RunSize() = rt->GetTransform().Size();
    // A grid loaded explicitly (a fixture) keeps its level.
    if (loaded_)
        return;
    ILevelLoader* loader = LoaderOfMode();
    if (loader == nullptr) {
        engine::Log::Error(std::string("WordRegion: this scene has no level loader for the ") +
                           (GameMode::IsOnLine() ? "online" : "offline") +
                           " mode; leaving for the map");
        sceneManager_->LoadScene(ESceneNames::Map, true);
        return;
    }
    Load(loader->GetGameLevelStructure());
}

void WordRegion::Load(const GameLevelStructure& structure) {
    if (loaded_) {
        engine::Log::Warning("WordRegion: a level is already laid out; the new one is ignored");
        return;
    }
    // Set before the checks below, so even a refused level uses up the one load; its cell count
    // stays 0, which keeps CheckWin from calling it a win.
    loaded_ = true;
    // Load may come before Start, so it stores the size itself; wordRegionSize would throw if
    // nothing had.
    if (rt)
        RunSize() = rt->GetTransform().Size();
    const engine::Vec2 area = wordRegionSize();

    int cells = 0;
    std::vector<int> lengths;
    lengths.reserve(structure.answers.size());
    for (const auto& answer : structure.answers) {
        lengths.push_back(static_cast<int>(answer.size()));
        cells += static_cast<int>(answer.size());
    }
    // Exactly 254 cells still pass; 255 are refused before anything is packed or built.
    if (cells > kMostCells) {
        engine::Log::Error("WordRegion: a level of " + std::to_string(cells) +
                           " cells is refused; a grid holds at most " + std::to_string(kMostCells));
        return;
    }
    if (cells == 0)
        engine::Log::Error("WordRegion: the level has no answers; the grid stays empty");
    structure_ = structure;
    cellCount_ = cells;
    if (levelProgress_)
        levelProgress_->ExpectCells(cells);

    const GridPacking packing = GridLayout::Pack(lengths, area.x, area.y);
    // Cell size and word order are shared beyond this object, so both are in place before the
    // first row is made.
    CellSizeManager::SetCellSize(packing.cellSize);
    WordOrdersInRow::wordOrderInRows() = packing.wordOrderInRows;
    BuildRows(packing);
}

void WordRegion::BuildRows(const GridPacking& packing) {
    Entities* entities = Entities::Ins();
    if (entities == nullptr || !entities->wordRegionRow || !canvas || !whereToStart) {
        engine::Log::Error("WordRegion: the scene lacks the row template or the grid's markers");
        return;
    }
    const int rows = static_cast<int>(packing.wordOrderInRows.size());
    const engine::Vec2 top = whereToStart->GetTransform().LocalPosition();
    const std::vector<float> centres =
        GridLayout::RowCentres(top.y, packing.cellSize, rows, wordRegionSize().y);
    wordRegionRows.clear();
    for (int i = 0; i < rows; ++i) {
        // Each row is made under the canvas because its position is worked out from whereToStart,
        // in canvas coordinates; only once placed does it move under the grid.
        engine::GameObject& row = instantiator_.Instantiate(entities->wordRegionRow, *canvas);
        auto* component = row.GetComponent<WordRegionRow>();
        component->rowIndex = i;
        row.GetTransform().SetLocalPosition({top.x, centres[static_cast<std::size_t>(i)]});
        row.SetParent(&GetGameObject(), true);
        wordRegionRows.emplace_back(component);
    }
}

// Collects the words anew at each call and skips Refs whose object is gone, so the raw pointers
// are for use at once and not for keeping.
std::vector<LineWord*> WordRegion::LineWords() const {
    std::vector<LineWord*> words;
    for (const auto& row : wordRegionRows) {
        if (!row)
            continue;
        for (const auto& word : row->lineWords) {
            if (word)
                words.push_back(word.Get());
        }
    }
    return words;
}

std::vector<Cell*> WordRegion::Cells() const {
    std::vector<Cell*> cells;
    for (LineWord* word : LineWords()) {
        for (const auto& cell : word->cells) {
            if (cell)
                cells.push_back(cell.Get());
        }
    }
    return cells;
}

void WordRegion::CheckAnswer(std::u32string_view wordToCheck) {
    const std::vector<LineWord*> words = LineWords();
    std::vector<JudgedAnswer> answers;
    answers.reserve(words.size());
    // One entry per word in the same order, so judgement.answer can index words directly.
    for (const LineWord* word : words)
        answers.push_back({word->answerToCheck, word->IsShown()});
    const GuessJudgement judgement = JudgeGuess(answers, wordToCheck);
    switch (judgement.verdict) {
        case EGuessVerdict::Ignored:
            return;
        case EGuessVerdict::NoMatch:
            // An offline extra word ends here without counting as wrong. Online, or with no
            // extra-word judge, an unmatched word goes straight to the wrong-guess event.
            if (GameMode::IsOffline() && extraWordManager_ != nullptr &&
                extraWordManager_->IsExtraWord(LetterFolding::Fold(wordToCheck)))
                return;
            Observer::VexaObserver::Fire(ObserverKey::OnWrongGuess);
            return;
        case EGuessVerdict::Duplicate:
            vexaSfx_->Play(ESfxKey::RepetitiveWordFound);
            for (auto* toast : GetRuntime().FindObjectsOfType<IRepeatedWordToast>())
                toast->RepetitiveWord();
            Observer::VexaObserver::Fire(ObserverKey::OnDuplicateGuess);
            return;
        case EGuessVerdict::Right:
            words[judgement.answer]->ShowAnswer();
            vexaSfx_->Play(ESfxKey::Match);
            Observer::VexaObserver::Fire(ObserverKey::OnRightGuess);
            return;
    }
}

// A number that no cell carries changes nothing.
void WordRegion::ShowCellByIndex(int index) {
    for (Cell* cell : Cells()) {
        if (cell->index == index) {
            cell->ShowText();
            return;
        }
    }
}

void WordRegion::ShowAllCells() {
    for (Cell* cell : Cells()) {
        if (!cell->isShown)
            cell->ShowText();
    }
}

void WordRegion::Update() {
    CheckWin();
}

void WordRegion::CheckWin() {
    if (isWon || !loaded_ || GetRuntime().Time().time < startCheckingTime + kWinCheckDelay)
        return;
    // An empty grid (a level that could not be shown) is never a win.
    const std::vector<Cell*> cells = Cells();
    // Fewer cells than the level counted means the grid is not fully built. Without this test the
    // loop below would overlook the missing ones, and with no cells at all it would report a win.
    if (cellCount_ == 0 || static_cast<int>(cells.size()) < cellCount_)
        return;
    for (const Cell* cell : cells) {
        if (!cell->isShown)
            return;
    }
    // Set before the report, so later updates return at once and Victory is called, or the warning
    // logged, a single time.
    isWon = true;
    if (GameMode::IsOnLine() && onlinePlayerCorrectCounter_ != nullptr)
        onlinePlayerCorrectCounter_->Victory();
    else if (GameMode::IsOffline() && offlineRightGuessCounter_ != nullptr)
        offlineRightGuessCounter_->Victory();
    else
        engine::Log::Warning(
            "WordRegion: the grid is complete, but nothing in this scene hears it");
}

}  // namespace game
