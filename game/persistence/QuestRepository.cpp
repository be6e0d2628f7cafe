/*
 * Joins the quest rungs of the content asset with the highest target claimed per key, and keeps
 * those claims in a progress file. The constructor starts Initialize, which loads both, waits for
 * the database, fills gaps from the legacy rows and the counters, then applies the changes queued
 * in beforeLoad_ and saves. After that, WhenLoaded applies a change and saves at once, while a
 * claim that belongs to a DurableStep goes through that step. The queries derive what is done or
 * next by comparing each rung's target with the claimed one.
 */
#include "game/persistence/QuestRepository.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/Progression.h"
#include "game/persistence/ContentJson.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/ProgressionManager.h"
#include "game/persistence/QuestRecords.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/WaitForDatabase.h"

namespace game::FileRepository {
namespace {

// Distinct keys in order of first appearance.
std::vector<std::string> KeysOf(const std::vector<QuestModel>& quests) {
    std::vector<std::string> keys;
    for (const QuestModel& quest : quests) {
        if (std::find(keys.begin(), keys.end(), quest.Key) == keys.end())
            keys.push_back(quest.Key);
    }
    return keys;
}

}  // namespace

// Members are initialized in the order of their declaration: progressionPath comes before file_,
// which is built from it, and initialization_ comes last because Initialize uses the others.
QuestRepository::QuestRepository(QuorelContext& quorelContext, const engine::Paths& paths,
                                 engine::TaskScheduler& scheduler)
    : progressionPath(paths.DataFolder() / kFileName),
      quorelContext(quorelContext),
      scheduler_(scheduler),
      file_(progressionPath),
      initialization_(Initialize()) {}

bool QuestRepository::IsDaily(std::string_view key) {
    std::string lower(key);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // the bytes of non-ASCII text can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("daily") != std::string::npos;
}

engine::Task<> QuestRepository::Initialize() {
    try {
        auto load = LoadContentJson(kAssetKey);
        const nlohmann::json json = co_await std::move(load);
        daos = ParseQuests(json);
    } catch (const std::exception& e) {
        // The claimed progress is still loaded and kept, so nothing of it is lost.
        engine::Log::Error(std::string("QuestRepository: the quests cannot be loaded: ") +
                           e.what());
    }

    // The list is assigned only after the whole parse has succeeded, so a refused file leaves it
    // empty rather than half filled.
    const ProgressFileState state = file_.Load(
        [this](const nlohmann::json& json) { progression = ParseQuestProgression(json); });
    // Needs daos for the keys, so it comes after the asset load. A file set aside starts from
    // zeros; the legacy table is read only when there was no file.
    if (state == ProgressFileState::SetAside)
        FillWithZeros();

    // Also when the file existed: the arena-win entries below read the counters.
    auto database = WaitForDatabase(scheduler_, quorelContext);
    co_await std::move(database);
    if (state == ProgressFileState::Missing)
        CopyLegacyTable();

    // Wins made before these entries existed count as already claimed.
    for (const std::string_view key :
         {Progression::ARENA_1_WIN, Progression::ARENA_2_WIN, Progression::ARENA_3_WIN}) {
        // An existing entry is left alone, even at 0. Without one, a counter of 12 gives an entry
        // of 12, so rungs at 5 and 10 count as claimed and the next rung is the first above 12.
        if (Find(key) == nullptr)
            progression.push_back({std::string(key), ProgressionManager::Get(key)});
    }

    // Set before the final Save, which returns without writing while this is false.
    isInitializationDone = true;
    // The exchange empties the member first, so the loop runs over a list that nothing else can
    // extend. The queued changes do not save one by one; the single Save below covers them
    // together with the loaded state.
    for (const auto& change : std::exchange(beforeLoad_, {}))
        change();
    Save();
}

void QuestRepository::FillWithZeros() {
    progression.clear();
    for (std::string& key : KeysOf(daos))
        progression.push_back({std::move(key), 0});
}

// Reduces the rows to one entry per key, holding the highest target marked done. Rows with targets
// 5 and 10 done and 20 not done give 10; a key with no done row gets 0. An empty table gives zeros
// for the quest keys.
void QuestRepository::CopyLegacyTable() {
    const std::vector<QuestDAO> rows = quorelContext.Quest().GetAll();
    if (rows.empty()) {
        FillWithZeros();
        return;
    }
    std::vector<ProgressionModel> copied;
    for (const QuestDAO& row : rows) {
        auto entry = std::find_if(copied.begin(), copied.end(),
                                  [&](const ProgressionModel& e) { return e.Key == row.Key; });
        if (entry == copied.end()) {
            copied.push_back({row.Key, 0});
            // push_back may have moved the storage and made the old iterator invalid, so it is
            // taken anew.
            entry = copied.end() - 1;
        }
        if (row.IsDone)
            entry->LatestProgression = std::max(entry->LatestProgression, row.Target);
    }
    progression = std::move(copied);
}

// The pointer goes into progression and is no longer valid once that list grows or is replaced.
ProgressionModel* QuestRepository::Find(std::string_view key) {
    const auto it = std::find_if(progression.begin(), progression.end(),
                                 [&](const ProgressionModel& e) { return e.Key == key; });
    return it == progression.end() ? nullptr : &*it;
}

// A key without an entry reads as 0, so GetFirstUnCompleted then starts with the lowest rung above
// 0.
int QuestRepository::LatestProgressionOf(std::string_view key) const {
    const auto it = std::find_if(progression.begin(), progression.end(),
                                 [&](const ProgressionModel& e) { return e.Key == key; });
    return it == progression.end() ? 0 : it->LatestProgression;
}

std::vector<ProgressionModel> QuestRepository::ProgressionExceptDaily() const {
    std::vector<ProgressionModel> entries;
    std::copy_if(progression.begin(), progression.end(), std::back_inserter(entries),
                 [](const ProgressionModel& e) { return !IsDaily(e.Key); });
    return entries;
}

std::vector<QuestDAO> QuestRepository::GetAvailable() const {
    std::vector<QuestDAO> available;
    for (const std::string& key : KeysOf(daos)) {
        // A key whose rungs are all claimed has no next one and is left out of the result.
        if (const std::optional<QuestModel> next = GetFirstUnCompleted(key)) {
            QuestDAO record;
            record.Key = next->Key;
            record.Title = next->Title;
            record.Target = next->Target;
            record.Gift = next->Gift;
            available.push_back(std::move(record));
        }
    }
    return available;
}

// Counts rungs, not keys: with rungs at 5, 10 and 20 and a claimed target of 10, the key adds 2. A
// key without an entry adds nothing.
int QuestRepository::GetDoneQuantity() const {
    return static_cast<int>(std::count_if(daos.begin(), daos.end(), [this](const QuestModel& q) {
        const auto entry = std::find_if(progression.begin(), progression.end(),
                                        [&](const ProgressionModel& e) { return e.Key == q.Key; });
        return entry != progression.end() && entry->LatestProgression >= q.Target;
    }));
}

std::optional<QuestModel> QuestRepository::Get(std::string_view key, int target) const {
    const auto it = std::find_if(daos.begin(), daos.end(), [&](const QuestModel& q) {
        return q.Key == key && q.Target == target;
    });
    if (it == daos.end())
        return std::nullopt;
    return *it;
}

// Scans the whole list, so the asset need not be sorted: with rungs listed as 20, 5, 10 and 5
// claimed, 20 is taken first and then replaced by 10. The result is empty when no rung of the key
// lies above the claimed target.
std::optional<QuestModel> QuestRepository::GetFirstUnCompleted(std::string_view key) const {
    const int latest = LatestProgressionOf(key);
    const QuestModel* next = nullptr;
    for (const QuestModel& quest : daos) {
        // Strictly smaller, so the first in asset order wins among equal targets.
        if (quest.Key == key && quest.Target > latest &&
            (next == nullptr || quest.Target < next->Target)) {
            next = &quest;
        }
    }
    if (next == nullptr)
        return std::nullopt;
    return *next;
}

// Shared path of the changes that are not part of a step. A change may run long after the call, so
// it must own the data it uses; the callers move or copy their arguments into the lambda.
void QuestRepository::WhenLoaded(std::function<void()> change) {
    if (!isInitializationDone) {
        beforeLoad_.push_back(std::move(change));
        return;
    }
    change();
    Save();
}

// Takes the list as a parameter so that it can raise either the live list or a copy of it. With 10
// stored, 5 leaves 10 and 20 makes it 20.
void QuestRepository::Raise(std::vector<ProgressionModel>& entries, const std::string& key,
                            int target) {
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const ProgressionModel& e) { return e.Key == key; });
    if (entry == entries.end()) {
        entries.push_back({key, target});
        return;
    }
    entry->LatestProgression = std::max(entry->LatestProgression, target);
}

void QuestRepository::Complete(std::string key, int target) {
    WhenLoaded([this, key = std::move(key), target] { Raise(progression, key, target); });
}

void QuestRepository::Complete(DurableStep& step, std::string key, int target) {
    if (!isInitializationDone) {
        // The load may or may not have ended when the step is done. The plain Complete decides at
        // that moment whether to apply the claim or queue it.
        step.OnDone(
            [this, key = std::move(key), target]() mutable { Complete(std::move(key), target); });
        return;
    }
    // The claim is raised in a copy, so that the queries keep answering from the old list until
    // the step is done. The same copy gives the text for the file, which keeps the two in
    // agreement.
    std::vector<ProgressionModel> claimed = progression;
    Raise(claimed, key, target);
    step.WriteFile(file_, SerializeQuestProgression(claimed));
    step.OnDone(
        [this, claimed = std::move(claimed)]() mutable { progression = std::move(claimed); });
}

void QuestRepository::ResetDailyQuests() {
    WhenLoaded([this] {
        for (ProgressionModel& entry : progression) {
            // The entry stays in the list with 0, so the key's rungs above 0 are open again.
            if (IsDaily(entry.Key))
                entry.LatestProgression = 0;
        }
    });
}

// Assigns directly instead of using Raise: with 10 stored, an incoming 5 gives 5. When a key
// appears twice the last pair wins. Keys are not tested with IsDaily here, so the caller's list
// alone decides which entries change.
void QuestRepository::SetProgressionExceptDaily(
    std::vector<std::pair<std::string, int>> newProgression) {
    WhenLoaded([this, pairs = std::move(newProgression)] {
        for (const auto& [key, target] : pairs) {
            if (ProgressionModel* entry = Find(key)) {
                entry->LatestProgression = target;
            } else {
                progression.push_back({key, target});
            }
        }
    });
}

void QuestRepository::Save() {
    // Before the load has finished the list is not the player's yet.
    if (!isInitializationDone)
        return;
    // Serialized on the calling thread, so the writer thread gets its own text and never reads the
    // list while it changes.
    file_.Save(SerializeQuestProgression(progression));
}

}  // namespace game::FileRepository
