#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/tasks/Task.h"

namespace game {

// The word levels: level k is entry k - 1 of the content asset "offline-word-game-levels",
// its answers joined by hyphens. Loaded once, when the repository is made.
class OfflineWordGameRepository {
public:
    static constexpr const char* kAssetKey = "offline-word-game-levels";

    OfflineWordGameRepository();
    OfflineWordGameRepository(const OfflineWordGameRepository&) = delete;
    OfflineWordGameRepository& operator=(const OfflineWordGameRepository&) = delete;

    // Fills levels and words; a missing or malformed asset leaves both empty, with an
    // error line.
    engine::Task<> Initialize();

    // The answers of level i (from 1), in the asset's order, empty pieces kept. Nothing,
    // with a warning, for a level the asset does not hold (or before it has loaded).
    std::optional<std::vector<std::string>> GetById(int i) const;
    // How many levels the asset holds; 0 before the load.
    int LevelCount() const { return static_cast<int>(levels.size()); }
    // Whether the word answers any level; exact, case-sensitive.
    bool HasWord(std::string_view word) const;
    // Every distinct answer, in order of first appearance; empty before the load.
    const std::vector<std::string>& Words() const { return words; }

    // The asset's levels; throws when the JSON is not a list of texts.
    static std::vector<std::string> ParseLevels(const nlohmann::json& json);
    // A level's answers, in order, empty pieces kept: "a-b" is {"a", "b"}.
    static std::vector<std::string> Answers(std::string_view entry);

private:
    std::vector<std::string> levels;
    // Every distinct answer, in order of first appearance.
    std::vector<std::string> words;
    engine::Task<> initialization_;
};

}  // namespace game
