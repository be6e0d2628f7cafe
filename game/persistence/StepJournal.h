#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/DurableStep.h"

namespace engine {
class Paths;
class PlayerPrefs;
}  // namespace engine

namespace game {

class SqliteConnection;

// Makes a DurableStep hold whole or not at all across the player prefs, the
// database (counters and preference rows) and the progress files, none of which can join another's
// transaction. The stored formats stay as they are; the journal adds one file of
// its own, "durable-step.json", and one entry in the prefs and in the database's
// preference rows, both "durable-step", holding the id of the last step whose part
// that store has.
//
// Commit, for a step that touches more than one store:
//   1. the journal (the whole step, with a new id) is written;
//   2. the database's rows and its id change in one transaction;
//   3. the prefs and their id change and are saved at once;
//   4. the files are written;
//   5. the done actions run, and the journal is removed.
// A process killed anywhere in between leaves the journal, and the next start
// finishes the step from it before anything reads those stores: the prefs (unless
// they hold its id) and the files when the journal is made, the database part
// (unless the database holds its id) when the database opens. So the player has all of a
// win or none of it, and no part is ever applied twice.
// No step waits for the disk: the stores reach it moments later, flushed off the
// main thread, so a power cut (not a crash) may lose the last steps.
//
// When the journal or the database cannot be written, nothing of the step happens
// and Commit answers false: a win whose counter could not be stored is never paid.
// When only the prefs or a file fail afterwards, the step holds (the next start
// finishes it) but stays open, and later steps are refused until it could be
// finished. A step that touches one store needs no journal: the prefs changed in
// one frame are saved together, a transaction is atomic, a file is replaced whole.
//
// Main thread only.
class StepJournal {
public:
    static constexpr const char* kFileName = "durable-step.json";
    static constexpr std::string_view kIdKey = "durable-step";

    // Finishes the prefs and file parts of a step an earlier run left unfinished.
    StepJournal(engine::PlayerPrefs& prefs, const engine::Paths& paths);
    ~StepJournal();
    StepJournal(const StepJournal&) = delete;
    StepJournal& operator=(const StepJournal&) = delete;

    // The database, once open and before anything else can read it: the unfinished
    // step's database part is finished, and steps can touch the database from now on.
    void AttachDatabase(std::shared_ptr<SqliteConnection> connection);

    // True when the step holds: its changes are in memory and stored (or in the
    // journal, which the next start finishes), and its done actions have run.
    // False, with an error line, when it could not be stored; then nothing of it
    // happened.
    bool Commit(DurableStep step);

    // Whether a step could not be stored since the start; the player is told.
    bool HasFailed() const { return failed_; }

    // The moments of a journalled commit, in the order above (Finished once the done
    // actions have run, before the journal goes); a step passes only those of the stores
    // it touches, FileWritten once per file.
    enum class Moment { JournalWritten, DatabaseWritten, PrefsSaved, FileWritten, Finished };
    // Told each moment of every journalled commit as it passes, so that a crash test can
    // stop the process exactly there. Nobody is told by default.
    using Observer = std::function<void(Moment, const std::string& what)>;
    void Observe(Observer observer) { observer_ = std::move(observer); }

private:
    struct Open;

    bool CommitJournalled(DurableStep& step);
    // Writes the changes of one store; false when they could not be stored.
    bool ApplyDatabase(const std::vector<DurableStep::CounterChange>& counters,
                       const std::vector<DurableStep::RowChange>& rows, std::int64_t id);
    bool ApplyPrefs(const std::vector<DurableStep::PrefChange>& prefs, std::int64_t id);
    bool ApplyFiles(const std::vector<DurableStep::FileChange>& files);
    // Finishes the open step, if any; false when it still cannot be finished.
    bool FinishOpen();
    void Replay();
    void RemoveJournal();
    bool Refuse(const DurableStep& step, const std::string& why);
    static void RunDone(const DurableStep& step);
    void Passed(Moment moment, const DurableStep& step) const {
        if (observer_)
            observer_(moment, step.What());
    }

    engine::PlayerPrefs* prefs_;  // engine service, outlives the run's objects
    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::shared_ptr<SqliteConnection> database_;
    std::int64_t lastId_ = 0;
    std::unique_ptr<Open> open_;  // the journalled step not finished yet
    bool failed_ = false;
    Observer observer_;
};

}  // namespace game
