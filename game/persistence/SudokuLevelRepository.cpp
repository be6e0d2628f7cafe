/*
 * Loads the Sudoku levels from a content asset and hands them out by number, counted from 1. Start
 * launches Initialize, which waits for the asset, has it parsed in the background and then stores
 * the list. Get may be called at any time: until the list is there it finds no level and answers
 * nothing. A failed load is logged and leaves IsLoaded false.
 */
#include "game/persistence/SudokuLevelRepository.h"

#include <exception>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/VexaAddressables.h"
#include "game/persistence/ContentJson.h"

namespace game {

void SudokuLevelRepository::Start() {
    initialization_ = Initialize();
}

void SudokuLevelRepository::OnDestroy() {
    initialization_ = {};
}

engine::Task<> SudokuLevelRepository::Initialize() {
    try {
        auto load = VexaAddressables::LoadUnique<engine::TextAsset>(kAssetKey, {});
        const std::shared_ptr<const engine::TextAsset> asset = co_await std::move(load);
        // Thousands of boards, read while the game starts: not in its first frame.
        auto parse = GetRuntime().Services().Get<engine::TaskScheduler>().RunInBackground(
            [asset] { return ParseLevels(nlohmann::json::parse(asset->text)); });
        // Assigned here and not inside the background job, which only returns its result. loaded_
        // follows, so it is true only once the levels are in place; an exception skips both.
        levels = co_await std::move(parse);
        loaded_ = true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SudokuLevelRepository: the levels cannot be loaded: ") +
                           e.what());
    }
}

std::vector<SudokuLevelRepository::Dao> SudokuLevelRepository::ParseLevels(
    const nlohmann::json& json) {
    std::vector<Dao> parsed;
    for (const nlohmann::json& level : ArrayOf(json))
        parsed.push_back({Member<std::string>(level, "q"), Member<std::string>(level, "a")});
    return parsed;
}

std::optional<std::pair<std::string, std::string>> SudokuLevelRepository::Get(int id) const {
    // Id 0 has to be stopped here, as subtracting 1 from it unsigned would wrap around. With 3
    // levels, ids 1 to 3 pass and 3 reads index 2.
    if (id < 1 || static_cast<std::size_t>(id) > levels.size()) {
        engine::Log::Warning("SudokuLevelRepository: there is no level " + std::to_string(id) +
                             " among " + std::to_string(levels.size()));
        return std::nullopt;
    }
    const Dao& level = levels[static_cast<std::size_t>(id) - 1];
    // Lengths are checked per request and not in ParseLevels, so a level with 80 characters is
    // refused alone and the others stay usable.
    if (level.q.size() != kCells || level.a.size() != kCells) {
        engine::Log::Warning("SudokuLevelRepository: level " + std::to_string(id) +
                             " does not hold one character per cell");
        return std::nullopt;
    }
    return std::pair(level.q, level.a);
}

}  // namespace game
