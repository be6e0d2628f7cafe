#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/persistence/ArenaRecords.h"

namespace engine {
class PlayerPrefs;
}

namespace game {

class DurableStep;

// The arenas' definitions and the player's run in each, kept as JSON under the
// player-prefs key "arena-progression" and saved on every change. The runs are read
// when the repository is made, whatever becomes of the definitions; there is always an
// entry for each of the arenas 1 to 3 (a missing one starts as a fresh run).
class ArenaRepository {
public:
    static constexpr const char* kAssetKey = "arena";
    static constexpr std::string_view prefKey = "arena-progression";
    static constexpr int kArenaCount = 3;

    explicit ArenaRepository(engine::PlayerPrefs& prefs);
    ArenaRepository(const ArenaRepository&) = delete;
    ArenaRepository& operator=(const ArenaRepository&) = delete;

    // Reads the runs, then loads the definitions; a missing or malformed asset leaves
    // no definitions, with an error line.
    engine::Task<> Initialize();

    // Nothing, with a warning, for an index without an entry (0: no arena chosen).
    std::optional<ArenaData> Get(int index) const;
    std::optional<ArenaProgress> GetProgression(int index) const;
    const std::vector<ArenaData>& ArenaDatas() const { return arenaDatas; }
    const std::vector<ArenaProgress>& Progression() const { return progression; }

    // Each changes the run of that arena and saves; an index without an entry changes
    // nothing, with a warning.
    void Activate(int index);
    void IncrementWinning(int index);
    void IncrementLosing(int index);
    void Reset(int index);
    // The same two as a part of a step the caller commits: the stored runs
    // change with it, and the ones held here once it holds.
    void Activate(DurableStep& step, int index);
    void Reset(DurableStep& step, int index);
    // The restore of the cloud save replaces every run. A missing array (nothing)
    // changes nothing.
    void SetProgression(std::optional<std::vector<ArenaProgress>> data);
    void Save();

private:
    ArenaProgress* Find(int index, std::string_view action);
    void InStep(DurableStep& step, int index, std::string_view action,
                void (*change)(ArenaProgress&));
    void AddMissingArenas();

    engine::PlayerPrefs& prefs_;
    std::vector<ArenaData> arenaDatas;
    std::vector<ArenaProgress> progression;
    engine::Task<> initialization_;
};

}  // namespace game
