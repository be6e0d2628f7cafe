#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/persistence/ProgressFile.h"
#include "game/persistence/QuestRecords.h"
#include "game/persistence/TableRecords.h"

namespace engine {
class Paths;
class TaskScheduler;
}  // namespace engine

namespace game {
class DurableStep;
class QuorelContext;
}  // namespace game

namespace game::FileRepository {

// The quest ladders of the content asset "quests" and, per counter key, the highest
// target claimed, kept in "quest-progression.json". A key containing "daily" in any
// letter case is a daily quest, reset every day.
//
// The load starts when the repository is made and nobody waits for it. Changes made
// before it has finished are kept and applied, in order, right after it; until then
// the queries answer from an empty list and nothing is written.
class QuestRepository {
public:
    static constexpr const char* kAssetKey = "quests";
    static constexpr const char* kFileName = "quest-progression.json";

    QuestRepository(QuorelContext& quorelContext, const engine::Paths& paths,
                    engine::TaskScheduler& scheduler);
    QuestRepository(const QuestRepository&) = delete;
    QuestRepository& operator=(const QuestRepository&) = delete;

    engine::Task<> Initialize();
    bool IsInitializationDone() const { return isInitializationDone; }

    static bool IsDaily(std::string_view key);

    // The entries whose key is not daily, in list order.
    std::vector<ProgressionModel> ProgressionExceptDaily() const;
    const std::vector<ProgressionModel>& Progression() const { return progression; }
    const std::vector<QuestModel>& Quests() const { return daos; }

    // Per distinct key, in order of first appearance, its next rung to claim.
    std::vector<QuestDAO> GetAvailable() const;
    // The rungs already claimed.
    int GetDoneQuantity() const;
    std::optional<QuestModel> Get(std::string_view key, int target) const;
    std::optional<QuestModel> GetFirstUnCompleted(std::string_view key) const;

    // Records target as claimed on key; never lowers what is stored.
    void Complete(std::string key, int target);
    // The same as a part of a step (with the claim's prize): the file and the list
    // change once the step holds. Before the load has ended it is applied after it.
    void Complete(DurableStep& step, std::string key, int target);
    // Every daily entry back to 0; applied once the load has finished.
    void ResetDailyQuests();
    // The restore of the cloud save: sets each pair as given (also lower), adding keys.
    void SetProgressionExceptDaily(std::vector<std::pair<std::string, int>> newProgression);
    // Writes the list to the progress file without waiting; nothing before the load ends.
    void Save();
    // Blocks until what was saved is on the disk.
    void Flush() { file_.Flush(); }

private:
    // Raises key's entry to target, or adds one.
    static void Raise(std::vector<ProgressionModel>& entries, const std::string& key, int target);
    void WhenLoaded(std::function<void()> change);
    ProgressionModel* Find(std::string_view key);
    int LatestProgressionOf(std::string_view key) const;
    void FillWithZeros();
    void CopyLegacyTable();

    std::vector<QuestModel> daos;
    std::vector<ProgressionModel> progression;
    std::filesystem::path progressionPath;
    QuorelContext& quorelContext;
    bool isInitializationDone = false;
    engine::TaskScheduler& scheduler_;
    std::vector<std::function<void()>> beforeLoad_;  // changes made while loading
    ProgressFile file_;
    engine::Task<> initialization_;  // last: stopped before what it uses goes
};

}  // namespace game::FileRepository
