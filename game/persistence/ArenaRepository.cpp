/*
 * Keeps the arena definitions and the player's runs in memory and writes the runs back to the
 * player prefs as one JSON text. The constructor starts Initialize, which settles the runs first
 * and then awaits the definitions, so Get can find nothing while GetProgression already works.
 * Direct changes go through Find and Save; the DurableStep overloads go through InStep, which
 * leaves the runs in memory alone until the step is done.
 */
#include "game/persistence/ArenaRepository.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/ContentJson.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/PrefsJson.h"

namespace game {
// Initialize uses the two vectors, so initialization_ has to stay the last member declared:
// members are built in declaration order, and the vectors must exist before the task starts.
ArenaRepository::ArenaRepository(engine::PlayerPrefs& prefs)
    : prefs_(prefs), initialization_(Initialize()) {}

engine::Task<> ArenaRepository::Initialize() {
    const PrefsJsonState state = LoadPrefsJson(prefs_, prefKey, [this](const nlohmann::json& json) {
        progression = ParseArenaProgress(json);
    });
    // The count before filling up tells whether AddMissingArenas added something. Stored runs for
    // arenas 1 and 3 give 2 here and 3 afterwards, so the completed list is saved; three good
    // entries cause no write.
    const std::size_t stored = progression.size();
    AddMissingArenas();
    if (state != PrefsJsonState::Usable || progression.size() != stored)
        Save();

    // The runs are already settled at this point, so a failure here costs the definitions alone
    // and the exception ends in the log.
    try {
        auto load = LoadContentJson(kAssetKey);
        const nlohmann::json json = co_await std::move(load);
        arenaDatas = ParseArenas(json);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ArenaRepository: the arenas cannot be loaded: ") +
                           e.what());
    }
}

// Missing runs go at the end, so runs 1 and 3 become 1, 3, 2. Position says nothing about the
// arena; look entries up by Index.
void ArenaRepository::AddMissingArenas() {
    for (int index = 1; index <= kArenaCount; ++index) {
        const bool present =
            std::any_of(progression.begin(), progression.end(),
                        [index](const ArenaProgress& entry) { return entry.Index == index; });
        if (!present)
            progression.push_back({index, 0, 0, false});
    }
}

std::optional<ArenaData> ArenaRepository::Get(int index) const {
    const auto it = std::find_if(arenaDatas.begin(), arenaDatas.end(),
                                 [index](const ArenaData& arena) { return arena.Index == index; });
    if (it == arenaDatas.end()) {
        engine::Log::Warning("ArenaRepository: there is no arena " + std::to_string(index));
        return std::nullopt;
    }
    return *it;
}

std::optional<ArenaProgress> ArenaRepository::GetProgression(int index) const {
    const auto it =
        std::find_if(progression.begin(), progression.end(),
                     [index](const ArenaProgress& entry) { return entry.Index == index; });
    if (it == progression.end()) {
        engine::Log::Warning("ArenaRepository: there is no run in arena " + std::to_string(index));
        return std::nullopt;
    }
    return *it;
}

// The pointer leads into progression itself, so a write through it changes the live run. Use it at
// once: adding entries or replacing the list can leave it dangling.
ArenaProgress* ArenaRepository::Find(int index, std::string_view action) {
    const auto it =
        std::find_if(progression.begin(), progression.end(),
                     [index](const ArenaProgress& entry) { return entry.Index == index; });
    if (it == progression.end()) {
        engine::Log::Warning("ArenaRepository: " + std::string(action) + " of arena " +
                             std::to_string(index) + ", which has no run; nothing changed");
        return nullptr;
    }
    return &*it;
}

// Only the flag changes; the win and loss counts stay as they were until Reset.
void ArenaRepository::Activate(int index) {
    if (ArenaProgress* entry = Find(index, "Activate")) {
        entry->IsActive = true;
        Save();
    }
}

void ArenaRepository::IncrementWinning(int index) {
    if (ArenaProgress* entry = Find(index, "IncrementWinning")) {
        entry->WinRate += 1;
        Save();
    }
}

void ArenaRepository::IncrementLosing(int index) {
    if (ArenaProgress* entry = Find(index, "IncrementLosing")) {
        entry->LoseRate += 1;
        Save();
    }
}

void ArenaRepository::Reset(int index) {
    if (ArenaProgress* entry = Find(index, "Reset")) {
        entry->IsActive = false;
        entry->WinRate = 0;
        entry->LoseRate = 0;
        Save();
    }
}

void ArenaRepository::SetProgression(std::optional<std::vector<ArenaProgress>> data) {
    if (!data) {
        engine::Log::Warning("ArenaRepository: the restore has no arena runs; kept as they are");
        return;
    }
    // An empty list is not a missing one: it replaces the runs, and AddMissingArenas then makes
    // three fresh ones.
    progression = std::move(*data);
    AddMissingArenas();
    Save();
}

void ArenaRepository::Save() {
    prefs_.SetString(prefKey, SerializeArenaProgress(progression));
}

// Works on a copy of all the runs, since the prefs hold them as a single text. The copy is taken
// from progression, which stays unchanged until the step is done, so a second arena change in the
// same step would not include the first.
void ArenaRepository::InStep(DurableStep& step, int index, std::string_view action,
                             void (*change)(ArenaProgress&)) {
    if (Find(index, action) == nullptr)
        return;
    std::vector<ArenaProgress> changed = progression;
    for (ArenaProgress& entry : changed) {
        if (entry.Index == index)
            change(entry);
    }
    step.SetString(prefKey, SerializeArenaProgress(changed));
    // Puts the whole copy in place, so a direct change made between this call and the commit would
    // be overwritten. The callback holds this, so the repository must outlive the step.
    step.OnDone([this, changed] { progression = changed; });
}

void ArenaRepository::Activate(DurableStep& step, int index) {
    InStep(step, index, "Activate", [](ArenaProgress& entry) { entry.IsActive = true; });
}

void ArenaRepository::Reset(DurableStep& step, int index) {
    // Keeps the index and clears the rest. The lambda must capture nothing, because InStep takes a
    // plain function pointer.
    InStep(step, index, "Reset", [](ArenaProgress& entry) { entry = {entry.Index, 0, 0, false}; });
}

}  // namespace game
