#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"

namespace game {

// The Sudoku levels of the content asset "sudoku-levels": level k is entry k - 1.
// Loads when it starts.
class SudokuLevelRepository final : public engine::Component {
public:
    static constexpr const char* kAssetKey = "sudoku-levels";
    static constexpr std::size_t kCells = 81;

    // One level: the puzzle and its solution, a character per cell in board order,
    // "." for an empty cell of the puzzle.
    struct Dao {
        std::string q;
        std::string a;
    };

    engine::Task<> Initialize();
    bool IsLoaded() const { return loaded_; }

    // (question, answer) of level id (from 1). Nothing, with a warning, for a level the
    // asset does not hold, before it has loaded, or whose strings are not one
    // character per cell.
    std::optional<std::pair<std::string, std::string>> Get(int id) const;

    // The asset's levels; throws when the JSON is not a list of them.
    static std::vector<Dao> ParseLevels(const nlohmann::json& json);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Dao> levels;
    bool loaded_ = false;
    engine::Task<> initialization_;
};

}  // namespace game
