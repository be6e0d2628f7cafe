/*
 * Collects the changes of one step in memory, grouped by store, without touching any store. Prefs,
 * rows and files hold final values, so a later change to the same target overwrites the earlier
 * one in its place. Counters hold amounts to add and are simply listed.
 */
#include "game/persistence/DurableStep.h"

#include <algorithm>

#include "game/persistence/ProgressFile.h"

namespace game {

void DurableStep::SetPref(std::string_view key, std::optional<engine::PlayerPrefs::Value> value) {
    const auto same = [key](const PrefChange& change) { return change.key == key; };
    if (const auto it = std::find_if(prefs_.begin(), prefs_.end(), same); it != prefs_.end()) {
        it->value = std::move(value);
        return;
    }
    prefs_.push_back({std::string(key), std::move(value)});
}

// A planned deletion and a value of another type both give nullopt, the same as a key the step
// does not mention.
std::optional<std::int32_t> DurableStep::PlannedInt(std::string_view key) const {
    for (const PrefChange& change : prefs_) {
        if (change.key != key || !change.value)
            continue;
        if (const auto* number = std::get_if<std::int32_t>(&*change.value))
            return *number;
    }
    return std::nullopt;
}

void DurableStep::AddToCounter(std::string_view key, int add) {
    // Not merged by key: adding 1 and then 2 leaves two entries, which together add 3.
    counters_.push_back({std::string(key), add});
}

void DurableStep::SetPreferenceRow(std::string_view key, std::string value) {
    const auto same = [key](const RowChange& change) { return change.key == key; };
    if (const auto it = std::find_if(rows_.begin(), rows_.end(), same); it != rows_.end()) {
        it->value = std::move(value);
        return;
    }
    rows_.push_back({std::string(key), std::move(value)});
}

void DurableStep::WriteFile(ProgressFile& file, std::string text) {
    const std::string name = file.Path().filename().string();
    // Files are matched by object, not by name, so two ProgressFile objects on one path would give
    // two entries.
    const auto same = [&file](const FileChange& change) { return change.file == &file; };
    if (const auto it = std::find_if(files_.begin(), files_.end(), same); it != files_.end()) {
        it->text = std::move(text);
        return;
    }
    files_.push_back({&file, name, std::move(text)});
}

int DurableStep::StoreCount() const {
    // Two prefs, one counter, one row and two files give 1 + 1 + 2 = 4.
    return (prefs_.empty() ? 0 : 1) + (ChangesDatabase() ? 1 : 0) + static_cast<int>(files_.size());
}

}  // namespace game
