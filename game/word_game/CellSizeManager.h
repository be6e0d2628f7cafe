#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/runtime/RunState.h"
#include "game/core/GameRuntime.h"

namespace game {

// The side of one grid cell, shared by the rows, words and cells of the last
// laid-out grid of the run.
struct CellSizeManager {
    static float CellSize() {
        const std::optional<float>& size = RunSize();
        if (!size)
            throw std::logic_error("Cell size has not been assigned");
        return *size;
    }
    static void SetCellSize(float size) { RunSize() = size; }

private:
    struct CellSizeSlot {
        std::optional<float> value;
    };
    static std::optional<float>& RunSize() {
        return GameRuntime::State().Get<CellSizeSlot>().value;
    }
};

// The number of answers in each row of the last laid-out grid of the run, top row first.
struct WordOrdersInRow {
    static std::vector<int>& wordOrderInRows() {
        return GameRuntime::State().Get<WordOrdersSlot>().value;
    }

private:
    struct WordOrdersSlot {
        std::vector<int> value;
    };
};

}  // namespace game
