/*
 * Carries the changes of one step to the prefs, the database and the files, with a journal file to
 * resume from when several are involved. Commit settles any step still open, then either writes a
 * lone store directly or goes through journal, database, prefs and files. Prefs or files that fail
 * there are left in open_, and Replay fills the same structure from a journal found at
 * construction, so FinishOpen serves both retry and recovery. AttachDatabase has to come before a
 * step that changes the database. lastId_ is raised to the ids found in the prefs, the journal and
 * the database, so that a new id lies above them.
 */
#include "game/persistence/StepJournal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/JsonNumbers.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Guard.h"
#include "game/persistence/ProgressFile.h"
#include "game/persistence/SqliteConnection.h"
#include "game/persistence/TableRecords.h"
#include "game/persistence/VexaLite.h"
#include "game/persistence/VexaQueryBuilder.h"

namespace game {
namespace {

using Json = nlohmann::json;

// 16,777,216 bytes. Replay treats a longer journal as unreadable and sets it aside; one of exactly
// this size still passes.
constexpr std::size_t kMaxJournalBytes = 16 * 1024 * 1024;

// An id as the stores keep it, decimal text; nothing when it is not one.
std::optional<std::int64_t> ParseId(std::string_view text) {
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text has to be the number: "12x" stops before the end and is refused, and empty
    // text fails outright. Zero is refused too, which leaves 0 free to mean "no step yet" in
    // lastId_.
    if (error != std::errc() || end != text.data() + text.size() || id <= 0)
        return std::nullopt;
    return id;
}

// Text that is not an id gives nothing, and nothing compares unequal to any journal's id, so
// Replay then writes the prefs part.
std::optional<std::int64_t> PrefsId(const engine::PlayerPrefs& prefs) {
    return ParseId(prefs.GetString(StepJournal::kIdKey));
}

std::optional<std::int64_t> DatabaseId(const std::shared_ptr<SqliteConnection>& connection) {
    VexaLite orm(connection);
    // A missing row, a NULL value and text that is not an id all end as nothing: AttachDatabase
    // counts that as 0, and FinishOpen takes it as "this step is not in the database yet".
    const std::optional<PrefsDAO> row =
        orm.FirstColumnName<PrefsDAO>("Key", std::string(StepJournal::kIdKey));
    return row && row->Value ? ParseId(*row->Value) : std::nullopt;
}

// A name the journal may write in the data folder: a plain file name, nothing that
// leads elsewhere.
bool IsPlainFileName(const std::string& name) {
    // Both kinds of slash are refused whatever the platform, and so is an embedded NUL, at which a
    // C-string file call would cut the name short. "a/b.json" and ".." fail; "a.json" passes.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

void SetPref(engine::PlayerPrefs& prefs, const DurableStep::PrefChange& change) {
    if (change.value)
        prefs.Set(change.key, *change.value);
    else
        prefs.DeleteKey(change.key);
}

Json PrefToJson(const DurableStep::PrefChange& change) {
    Json entry = {{"key", change.key}};
    // An entry with a key and no value stands for a deletion; Parse turns it back into DeleteKey.
    if (!change.value)
        return entry;
    // The member's name records the type, since a bare JSON number would not say whether the pref
    // was an int or a float. Widening a float to double is exact, so the cast back in Parse gives
    // the same value.
    if (const auto* number = std::get_if<std::int32_t>(&*change.value))
        entry["int"] = *number;
    else if (const auto* real = std::get_if<float>(&*change.value))
        entry["float"] = static_cast<double>(*real);
    else
        entry["string"] = std::get<std::string>(*change.value);
    return entry;
}

std::string Serialize(const DurableStep& step, std::int64_t id) {
    Json prefs = Json::array();
    for (const auto& change : step.Prefs())
        prefs.push_back(PrefToJson(change));
    Json counters = Json::array();
    for (const auto& change : step.Counters())
        counters.push_back({{"key", change.key}, {"add", change.add}});
    Json rows = Json::array();
    for (const auto& change : step.Rows())
        rows.push_back({{"key", change.key}, {"value", change.value}});
    Json files = Json::array();
    for (const auto& change : step.Files())
        files.push_back({{"name", change.name}, {"text", change.text}});
    const Json journal = {{"id", id},       {"what", step.What()},
                          {"prefs", prefs}, {"counters", counters},
                          {"rows", rows},   {"files", files}};
    // The replace handler writes U+FFFD for bytes that are not valid UTF-8; the default handler
    // would throw, and CommitJournalled would refuse the step.
    return journal.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// The journal's text as a step; throws when it is not one.
struct Loaded {
    std::int64_t id = 0;
    // A placeholder, replaced in Parse as soon as "what" has been read.
    DurableStep step{""};
};

std::int32_t IntIn(const Json& value) {
    // A bad number throws instead of being skipped, so the journal is rejected as a whole and not
    // replayed in part.
    const std::optional<std::int32_t> number = engine::WholeNumberIn<std::int32_t>(value);
    if (!number)
        throw std::out_of_range("not a 32-bit whole number");
    return *number;
}

// The files come out through two parallel vectors, one index per file, because a step's own file
// change points at a live ProgressFile, which a journal cannot name. After a throw the vectors may
// be partly filled; Replay returns without using them.
Loaded Parse(const std::string& text, std::vector<std::string>& fileNames,
             std::vector<std::string>& fileTexts) {
    const Json journal = Json::parse(text);
    Loaded loaded;
    const std::optional<std::int64_t> id = engine::WholeNumberIn<std::int64_t>(journal.at("id"), 1);
    if (!id)
        throw std::out_of_range("the id is not a positive whole number");
    loaded.id = *id;
    loaded.step = DurableStep(journal.at("what").get<std::string>());
    for (const Json& entry : journal.at("prefs")) {
        const std::string key = entry.at("key").get<std::string>();
        if (entry.contains("int")) {
            loaded.step.SetInt(key, IntIn(entry["int"]));
        } else if (entry.contains("float")) {
            const double real = entry["float"].get<double>();
            // Checked before the cast, because narrowing a double beyond float's range is
            // undefined: 1e39 is refused, while the largest float itself passes.
            if (!std::isfinite(real) || std::fabs(real) > std::numeric_limits<float>::max())
                throw std::out_of_range("a float out of range");
            loaded.step.SetFloat(key, static_cast<float>(real));
        } else if (entry.contains("string")) {
            loaded.step.SetString(key, entry["string"].get<std::string>());
        } else {
            loaded.step.DeleteKey(key);
        }
    }
    for (const Json& entry : journal.at("counters"))
        loaded.step.AddToCounter(entry.at("key").get<std::string>(), IntIn(entry.at("add")));
    // A journal without "rows" is accepted and gives none, unlike the lists read with at(), which
    // throws when the member is missing.
    for (const Json& entry : journal.value("rows", Json::array())) {
        loaded.step.SetPreferenceRow(entry.at("key").get<std::string>(),
                                     entry.at("value").get<std::string>());
    }
    for (const Json& entry : journal.at("files")) {
        std::string name = entry.at("name").get<std::string>();
        // Checked while parsing, so one bad name rejects the journal before any store has been
        // touched.
        if (!IsPlainFileName(name))
            throw std::invalid_argument("a file name that leads out of the data folder");
        fileNames.push_back(std::move(name));
        fileTexts.push_back(entry.at("text").get<std::string>());
    }
    return loaded;
}

}  // namespace

// The journalled step that is not finished: what of it still has to reach the disk.
struct StepJournal::Open {
    std::int64_t id = 0;
    std::string what;
    // The database part, until it is applied.
    bool databaseUnwritten = false;
    // Filled by Replay alone: CommitJournalled has the database part behind it before it makes an
    // Open.
    std::vector<DurableStep::CounterChange> counters;
    std::vector<DurableStep::RowChange> rows;
    // The values are already set in the prefs' memory; what is still owed is a successful Save.
    bool prefsUnsaved = false;
    // Not owned: each file has to stay alive until FinishOpen has written it.
    std::vector<ProgressFile*> unwrittenFiles;  // this run's
    // An earlier run's files, written from the journal.
    std::vector<std::pair<std::filesystem::path, std::string>> unwrittenCopies;
};

// file_ is built from folder_, so folder_ must stay declared before it in the class. database_ is
// still null during Replay, so a step with a database part remains open until AttachDatabase.
StepJournal::StepJournal(engine::PlayerPrefs& prefs, const engine::Paths& paths)
    : prefs_(&prefs), folder_(paths.DataFolder()), file_(folder_ / kFileName) {
    lastId_ = PrefsId(prefs).value_or(0);
    engine::RemoveStaleTemporaries(file_);
    Replay();
}

// Defined here, where Open is complete, as unique_ptr needs to delete it.
StepJournal::~StepJournal() = default;

void StepJournal::Replay() {
    std::vector<std::string> names;
    std::vector<std::string> texts;
    std::optional<Loaded> loaded;
    try {
        const std::optional<std::string> text = engine::ReadWholeFile(file_);
        if (!text)
            return;
        if (text->size() > kMaxJournalBytes)
            throw std::length_error("it is larger than a journal can be");
        loaded = Parse(*text, names, texts);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("StepJournal: the unfinished step cannot be read (") +
                           e.what() + "); nothing of it is replayed");
        try {
            // Moving the file keeps its contents and frees the name for the next journal. If the
            // move fails as well, that is logged and construction goes on with no open step.
            engine::Log::Error("StepJournal: kept as " +
                               engine::SetFileAside(file_, "corrupt").string());
        } catch (const std::exception& aside) {
            engine::Log::Error(std::string("StepJournal: ") + aside.what());
        }
        return;
    }
    // The journal can be ahead of the prefs, when the run ended before they were saved: with 41 in
    // the prefs and 42 in the journal, the next new id is 43.
    lastId_ = std::max(lastId_, loaded->id);
    engine::Log::Warning("StepJournal: finishing the step '" + loaded->step.What() +
                         "' that an earlier run left unfinished");
    open_ = std::make_unique<Open>();
    open_->id = loaded->id;
    open_->what = loaded->step.What();
    // Says only that the step has a database part. Whether the database already holds it can be
    // asked once it is attached, by comparing ids in FinishOpen.
    open_->databaseUnwritten = loaded->step.ChangesDatabase();
    open_->counters = loaded->step.Counters();
    open_->rows = loaded->step.Rows();
    // With 42 in the journal, prefs that hold 41 get the changes and the id 42; prefs that already
    // hold 42 are left alone.
    if (PrefsId(*prefs_) != loaded->id)
        open_->prefsUnsaved = !ApplyPrefs(loaded->step.Prefs(), loaded->id);
    // Files carry no id, so they are written again even if the earlier run got that far. The
    // journal has each file's full text, so a repeat gives the same contents.
    for (std::size_t i = 0; i < names.size(); ++i)
        open_->unwrittenCopies.emplace_back(folder_ / names[i], std::move(texts[i]));
    // The answer can be ignored: whatever is not finished stays in open_ for AttachDatabase or the
    // next Commit.
    FinishOpen();
}

void StepJournal::AttachDatabase(std::shared_ptr<SqliteConnection> connection) {
    database_ = std::move(connection);
    // The database can be ahead of the prefs, because a step that touches it alone moves its id
    // and not theirs: with 41 in the prefs and 44 here, the next id is 45.
    lastId_ = std::max(lastId_, DatabaseId(database_).value_or(0));
    if (open_)
        FinishOpen();
}

bool StepJournal::Commit(DurableStep step) {
    if (!FinishOpen())
        return Refuse(step, "the step before it could not be stored yet");
    // Asked before the journal or any store is written, so a refusal here leaves nothing to undo.
    if (step.ChangesDatabase() && (!database_ || !database_->IsOpen()))
        return Refuse(step, "the database is not open");
    if (step.StoreCount() > 1)
        return CommitJournalled(step);
    // One store: its own write is all or nothing.
    if (step.ChangesDatabase() && !ApplyDatabase(step.Counters(), step.Rows(), ++lastId_))
        return Refuse(step, "the database could not be written");
    if (!step.Files().empty() && !ApplyFiles(step.Files()))
        return Refuse(step, "the file could not be written");
    // Prefs on their own are changed in memory without a Save here, and no id is stored, as there
    // is no journal to compare it with.
    for (const auto& change : step.Prefs())
        SetPref(*prefs_, change);
    RunDone(step);
    return true;
}

bool StepJournal::CommitJournalled(DurableStep& step) {
    // A refused step uses up its id as well. Gaps do not matter, since ids are only compared for
    // equality and for the highest.
    const std::int64_t id = ++lastId_;
    try {
        engine::WriteFileAtomically(file_, Serialize(step, id));
    } catch (const std::exception& e) {
        return Refuse(step, std::string("its journal could not be written: ") + e.what());
    }
    Passed(Moment::JournalWritten, step);
    if (step.ChangesDatabase()) {
        // The database goes first among the stores because its failure can still cancel the step:
        // so far only the journal has been written, and no pref or file has changed.
        if (!ApplyDatabase(step.Counters(), step.Rows(), id)) {
            // Without this the next start would carry out a step that Commit has answered false
            // to.
            RemoveJournal();
            return Refuse(step, "the database could not be written");
        }
        Passed(Moment::DatabaseWritten, step);
    }
    auto open = std::make_unique<Open>();
    open->id = id;
    open->what = step.What();
    if (!step.Prefs().empty()) {
        open->prefsUnsaved = !ApplyPrefs(step.Prefs(), id);
        Passed(Moment::PrefsSaved, step);
    }
    for (const auto& change : step.Files()) {
        // A failed file does not end the loop; the others are still tried, and this one is kept
        // for FinishOpen.
        if (!change.file->WriteNow(change.text))
            open->unwrittenFiles.push_back(change.file);
        Passed(Moment::FileWritten, step);
    }
    // Runs even when a store is still owed its part, because from here on the step counts as done
    // and Commit answers true.
    RunDone(step);
    Passed(Moment::Finished, step);
    if (open->prefsUnsaved || !open->unwrittenFiles.empty()) {
        // It holds through the journal; later steps wait until it is on the disk.
        failed_ = true;
        engine::Log::Error("StepJournal: the step '" + step.What() +
                           "' is kept in its journal until the stores can be written");
        // Replaces nothing: Commit got here only after FinishOpen had left open_ empty.
        open_ = std::move(open);
        return true;
    }
    RemoveJournal();
    return true;
}

// Needs a non-null database_; Commit and FinishOpen check that it is open before the call.
bool StepJournal::ApplyDatabase(const std::vector<DurableStep::CounterChange>& counters,
                                const std::vector<DurableStep::RowChange>& rows, std::int64_t id) {
    std::vector<SqlStatement> statements;
    for (const auto& change : counters) {
        statements.push_back(VexaQueryBuilder::AddToCurrentValue(
            ProgressionDAO::Descriptor().Schema(), "Key", change.key, "Progress", change.add));
    }
    for (const auto& change : rows) {
        statements.push_back(VexaQueryBuilder::InsertInstruction(PrefsDAO::Descriptor().Schema(),
                                                                 {change.key, change.value}, true));
    }
    // The id belongs in the same transaction as the changes. Counters are added to, not set, so
    // repeating an add of 5 on 10 would give 20 instead of 15; the id is what shows that the add
    // is already in.
    statements.push_back(VexaQueryBuilder::InsertInstruction(
        PrefsDAO::Descriptor().Schema(), {std::string(kIdKey), std::to_string(id)}, true));
    return database_->Execute(VexaQueryBuilder::MakeTransaction(statements)).succeeded;
}

bool StepJournal::ApplyPrefs(const std::vector<DurableStep::PrefChange>& prefs, std::int64_t id) {
    for (const auto& change : prefs)
        SetPref(*prefs_, change);
    // Set after the changes and before the single Save, so that the id is saved along with the
    // values it vouches for.
    prefs_->SetString(kIdKey, std::to_string(id));
    return prefs_->Save();
}

bool StepJournal::ApplyFiles(const std::vector<DurableStep::FileChange>& files) {
    bool written = true;
    // WriteNow stands on the left of && so that each file is tried even after one has failed; the
    // other way round, the first failure would skip the rest.
    for (const auto& change : files)
        written = change.file->WriteNow(change.text) && written;
    return written;
}

bool StepJournal::FinishOpen() {
    if (!open_)
        return true;
    if (open_->prefsUnsaved) {
        // No unsaved changes means that a Save made elsewhere has already taken these values
        // along.
        if (prefs_->HasUnsavedChanges() && !prefs_->Save())
            return false;
        open_->prefsUnsaved = false;
    }
    std::erase_if(open_->unwrittenFiles,
                  [](ProgressFile* file) { return file->WriteUnwrittenNow(); });
    // The exception is caught per copy, so one failing file does not keep the others from being
    // written. Copies that succeed leave the list and are not repeated on the next try.
    std::erase_if(open_->unwrittenCopies, [](const auto& copy) {
        try {
            engine::WriteFileAtomically(copy.first, copy.second);
            return true;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("StepJournal: ") + e.what());
            return false;
        }
    });
    if (!open_->unwrittenFiles.empty() || !open_->unwrittenCopies.empty())
        return false;
    // The database part last: an earlier run's step waits here until the database opens.
    if (open_->databaseUnwritten) {
        if (!database_ || !database_->IsOpen())
            return false;
        // Equal ids mean the earlier run got its transaction through and ended before the journal
        // was removed, so the counters must not be added again.
        if (DatabaseId(database_) != open_->id &&
            !ApplyDatabase(open_->counters, open_->rows, open_->id))
            return false;
        open_->databaseUnwritten = false;
    }
    // Reached only with prefs, files and database all done; until then the journal is the record
    // from which a restart can finish the step.
    RemoveJournal();
    open_.reset();
    return true;
}

void StepJournal::RemoveJournal() {
    try {
        engine::RemoveFileDurably(file_);
    } catch (const std::exception& e) {
        // Harmless once every store has the step: each knows its id.
        engine::Log::Error(std::string("StepJournal: ") + e.what());
    }
}

bool StepJournal::Refuse(const DurableStep& step, const std::string& why) {
    // Stays set for the life of the object, even if later steps succeed. The result is false so
    // that callers can return it directly.
    failed_ = true;
    engine::Log::Error("StepJournal: the step '" + step.What() + "' did not happen: " + why);
    return false;
}

void StepJournal::RunDone(const DurableStep& step) {
    // Actions are not part of the journal, so a step finished by Replay after a restart runs none.
    for (const auto& action : step.DoneActions())
        engine::Guarded("a durable step's done action", action);
}

}  // namespace game
