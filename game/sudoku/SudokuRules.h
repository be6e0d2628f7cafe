#pragma once

#include <optional>
#include <string>

#include "game/core/Configs.h"
#include "game/sudoku/SudokuBoard.h"

namespace game {

// The numbers and decisions of the Sudoku mode around its board.
struct SudokuRules {
    static constexpr int MAX_ALLOWED_WRONG_ANSWERS = 5;
    // Main currency for continuing after a defeat.
    static constexpr int CONTINUE_PRICE = 100;
    static constexpr int HINT_PRICE = Configs::SUDOKU_HINT_PRICE;
    // Every level that is a multiple of this pays the season prize on top.
    static constexpr int SEASON_LENGTH = 50;

    static constexpr bool IsLost(int wrongGuesses) {
        return wrongGuesses >= MAX_ALLOWED_WRONG_ANSWERS;
    }
    // The ad continue is offered once per level number: not again for the level
    // last continued by an ad.
    static constexpr bool OffersAdContinue(std::optional<int> levelContinuedByAd, int levelId) {
        return !(levelContinuedByAd && *levelContinuedByAd == levelId);
    }
    static constexpr bool PaysSeasonPrize(int levelId) { return levelId % SEASON_LENGTH == 0; }

    // The cell a hint fills: the selected cell unless it already shows its answer
    // (and then only while the pad is not locked), otherwise the first empty cell.
    static std::optional<int> HintTarget(const SudokuBoard& board, std::optional<int> selected,
                                         bool canTryNum) {
        if (selected && !board.ShowsAnswer(*selected))
            return canTryNum ? selected : std::nullopt;
        return board.FirstEmpty();
    }

    // Elapsed seconds as a time span: "00:01:05"; from one day on "1.00:00:05".
    static std::string FormatTimer(int seconds);
};

}  // namespace game
