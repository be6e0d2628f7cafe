// The word levels of the content ("offline-word-game-levels"), each laid out and
// played as the level scene does: the grid's packing and places, the wheel's
// letters, every answer swiped once.
#include <algorithm>
#include <exception>

#include "fuzz/FuzzJson.h"
#include "game/persistence/OfflineWordGameRepository.h"
#include "game/word_game/GridLayout.h"
#include "game/word_game/GuessJudge.h"
#include "game/word_game/LetterFolding.h"
#include "game/word_game/OfflineLevelLoader.h"
#include "game/word_game/WheelOrder.h"
#include "game/word_game/WordRegion.h"

namespace {

// A phone's grid area, in the canvas's units.
constexpr float kAreaWidth = 960;
constexpr float kAreaHeight = 700;
// The fuzzer's inputs are small; the real file's thousands of levels need no more.
constexpr std::size_t kLevelsTried = 16;

void Play(const game::GameLevelStructure& level, int id) {
    std::vector<int> lengths;
    int cells = 0;
    for (const auto& answer : level.answers) {
        lengths.push_back(static_cast<int>(answer.size()));
        cells += lengths.back();
    }
    if (cells > game::WordRegion::kMostCells)
        return;  // refused by the grid
    const game::GridPacking packing = game::GridLayout::Pack(lengths, kAreaWidth, kAreaHeight);
    int placed = 0;
    for (const int words : packing.wordOrderInRows)
        placed += words;
    quorel::fuzz::Require(placed == static_cast<int>(level.answers.size()),
                          "the rows do not hold every answer");
    const int rows = static_cast<int>(packing.wordOrderInRows.size());
    (void)game::GridLayout::RowCentres(0, packing.cellSize, rows, kAreaHeight);
    std::size_t first = 0;
    for (const int words : packing.wordOrderInRows) {
        std::vector<float> widths;
        for (int j = 0; j < words; ++j)
            widths.push_back(game::GridLayout::WordWidth(
                static_cast<int>(level.answers.at(first + j).size()), packing.cellSize));
        if (widths.size() >= 2)
            (void)game::GridLayout::WordRightEdges(widths, kAreaWidth / 2, kAreaWidth);
        first += static_cast<std::size_t>(words);
    }

    const auto slots = game::WheelOrder::First(static_cast<int>(level.word.size()), id);
    (void)game::WheelOrder::PanWord(level.word, slots);

    std::vector<game::JudgedAnswer> grid;
    for (const auto& answer : level.answers)
        grid.push_back({game::LetterFolding::Fold(answer), false});
    for (const auto& answer : level.answers) {
        const game::GuessJudgement judged = game::JudgeGuess(grid, answer);
        quorel::fuzz::Require(judged.verdict == game::EGuessVerdict::Right,
                              "an answer swiped is not a right guess");
        grid.at(judged.answer).isShown = true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = quorel::fuzz::ParseJson({reinterpret_cast<const char*>(data), size});
    if (!json)
        return 0;
    std::vector<std::string> levels;
    try {
        levels = game::OfflineWordGameRepository::ParseLevels(*json);
    } catch (const std::exception&) {
        return 0;  // refused with its reason, as the game logs it
    }
    for (std::size_t i = 0; i < std::min(levels.size(), kLevelsTried); ++i) {
        const auto answers = game::OfflineWordGameRepository::Answers(levels[i]);
        Play(game::OfflineLevelLoader::FromStoredAnswers(answers), static_cast<int>(i) + 1);
    }
    return 0;
}
