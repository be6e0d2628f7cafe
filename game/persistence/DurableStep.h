#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

namespace game {

class ProgressFile;

// What one action of the player changes in the stores, to be applied whole or not
// at all by StepJournal::Commit: a win (the pay, the counters, the deleted reveal
// record), a prize, a purchase. Building a step changes nothing; whoever holds what
// the step changes in memory adds a done action that updates it once the step holds.
//
//   DurableStep step("offline win");
//   zubManager.Add(step, 8);
//   step.AddToCounter(Progression::PLAYING_OFFLINE, 1);
//   step.OnDone([] { XpManager::Ins().Add(10); });
//   if (!journal.Commit(std::move(step))) { /* nothing was paid */ }
class DurableStep {
public:
    // A player-prefs key and its new value; nothing deletes the key.
    struct PrefChange {
        std::string key;
        std::optional<engine::PlayerPrefs::Value> value;
    };
    struct CounterChange {
        std::string key;
        int add = 0;
    };
    // A row of the database's preference table (CPrefsManager) and its new text.
    struct RowChange {
        std::string key;
        std::string value;
    };
    // A progress file replaced whole. The file object is the repository's, alive for
    // the run; name is its name in the data folder, where the journal finds it again.
    struct FileChange {
        ProgressFile* file;
        std::string name;
        std::string text;
    };

    // Named in log lines ("offline win").
    explicit DurableStep(std::string what) : what_(std::move(what)) {}

    // ---- Player prefs: final values, computed by the caller from what it holds ----
    void SetInt(std::string_view key, std::int32_t value) { SetPref(key, value); }
    void SetFloat(std::string_view key, float value) { SetPref(key, value); }
    void SetString(std::string_view key, std::string value) { SetPref(key, std::move(value)); }
    void DeleteKey(std::string_view key) { SetPref(key, std::nullopt); }
    // The int this step already gives the key, so that two changes of one key in
    // one step build on each other.
    std::optional<std::int32_t> PlannedInt(std::string_view key) const;

    // ---- The database: counters added inside it, preference rows replaced ----
    void AddToCounter(std::string_view key, int add);
    void SetPreferenceRow(std::string_view key, std::string value);

    // ---- Progress files ----
    void WriteFile(ProgressFile& file, std::string text);

    // Runs, in the order added, once the step holds; never when it failed.
    void OnDone(std::function<void()> action) { done_.push_back(std::move(action)); }

    const std::string& What() const { return what_; }
    const std::vector<PrefChange>& Prefs() const { return prefs_; }
    const std::vector<CounterChange>& Counters() const { return counters_; }
    const std::vector<RowChange>& Rows() const { return rows_; }
    bool ChangesDatabase() const { return !counters_.empty() || !rows_.empty(); }
    const std::vector<FileChange>& Files() const { return files_; }
    const std::vector<std::function<void()>>& DoneActions() const { return done_; }
    // How many stores the step touches: the prefs, the database, each file.
    int StoreCount() const;

private:
    void SetPref(std::string_view key, std::optional<engine::PlayerPrefs::Value> value);

    std::string what_;
    std::vector<PrefChange> prefs_;  // one entry per key, the last value given
    std::vector<CounterChange> counters_;
    std::vector<RowChange> rows_;    // one entry per key, the last value given
    std::vector<FileChange> files_;  // one entry per file, the last text given
    std::vector<std::function<void()>> done_;
};

}  // namespace game
