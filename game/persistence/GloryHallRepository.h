#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"
#include "game/core/server/GloryHallDto.h"
#include "game/persistence/GloryHallRecords.h"
#include "game/persistence/ProgressFile.h"

namespace engine {
class Paths;
class TaskScheduler;
}  // namespace engine

namespace game {

class DurableStep;
class QuorelContext;

}  // namespace game

namespace game::FileRepository {

// The honour titles of the content asset "glory-hall" and the state of each, kept in
// "glory-hall-progression.json". Loads when it wakes; changes made before the load has
// finished are applied, in order, right after it. Every title of the asset has an
// entry once loaded: one without is added as "Available".
class GloryHallRepository final : public engine::Component, public engine::Injectable {
public:
    static constexpr const char* kAssetKey = "glory-hall";
    static constexpr const char* kFileName = "glory-hall-progression.json";

    engine::Task<> Initialize();
    bool IsLoaded() const { return loaded_; }

    const std::vector<GloryHallItemModel>& Items() const { return daos; }
    const std::vector<GloryHallProgress>& Progression() const { return progresssion; }

    std::optional<GloryHallItemModel> Get(std::string_view key, int target) const;
    // Nothing, with a warning, for a pair that has no entry.
    std::optional<std::string> GetStatus(std::string_view key, int target) const;
    void SetStatus(std::string key, int target, std::string newStatus);
    // The same as a part of a step (with the title's prizes): the file and the list
    // change once the step holds. Before the load has ended it is applied after it.
    void SetStatus(DurableStep& step, std::string key, int target, std::string newStatus);
    // The title of the first "Selected" entry; nothing when none is selected, or (with
    // a warning) when that entry names no title of the asset.
    std::optional<GloryHallItemModel> GetSelectedTitle() const;
    // Entries "Completed" or "Selected".
    int GetDoneQuantity() const;
    // The restore of the cloud save replaces every entry. A missing array (nothing)
    // changes nothing.
    void SetProgression(std::optional<std::vector<GloryHallDto>> gloryHalls);
    // Writes the list without waiting; nothing before the load ends.
    void Save();
    // Blocks until what was saved is on the disk.
    void Flush() {
        if (file_)
            file_->Flush();
    }

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;
    void OnDestroy() override;

private:
    // Sets the status of key and target's entry, or adds the entry.
    static void SetIn(std::vector<GloryHallProgress>& entries, const std::string& key, int target,
                      const std::string& status);
    void WhenLoaded(std::function<void()> change);
    void AllAvailable();
    // Adds an "Available" entry for every title without one; true when it added any.
    bool AddMissingTitles();

    std::vector<GloryHallItemModel> daos;
    std::vector<GloryHallProgress> progresssion;
    QuorelContext* quorelContext = nullptr;
    std::filesystem::path path;
    bool loaded_ = false;
    std::vector<std::function<void()>> beforeLoad_;  // changes made while loading
    std::unique_ptr<ProgressFile> file_;
    engine::Task<> initialization_;

    // Engine services.
    engine::Paths* paths_ = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game::FileRepository
