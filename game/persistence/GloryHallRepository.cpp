/*
 * Holds the state of each title in memory and mirrors it to a JSON file. Awake starts the load as
 * a coroutine: it parses the titles, takes their states from the file or, when there is none, from
 * the database rows, and fills the gaps. Inject has to run first, because the load uses the
 * injected pointers. Changes pass through WhenLoaded, which queues them until the load ends and
 * otherwise applies and saves them at once. The SetStatus overload with a step hands the new text
 * to that step and swaps the list in when the step reports done.
 */
#include "game/persistence/GloryHallRepository.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/Status.h"
#include "game/persistence/ContentJson.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/WaitForDatabase.h"

namespace game::FileRepository {
void GloryHallRepository::Inject(engine::Resolver& resolver) {
    paths_ = &resolver.Resolve<engine::Paths>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    quorelContext = &resolver.Resolve<QuorelContext>();
}

void GloryHallRepository::Awake() {
    initialization_ = Initialize();
}

void GloryHallRepository::OnDestroy() {
    initialization_ = {};
}

engine::Task<> GloryHallRepository::Initialize() {
    path = paths_->DataFolder() / kFileName;
    file_ = std::make_unique<ProgressFile>(path);
    // A failure here does not end the load. The titles stay empty, so AddMissingTitles adds
    // nothing, but the saved states are still read and kept.
    try {
        auto load = LoadContentJson(kAssetKey);
        const nlohmann::json json = co_await std::move(load);
        daos = ParseGloryHallItems(json);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("GloryHallRepository: the titles cannot be loaded: ") +
                           e.what());
    }

    // The list is assigned only after the parse has returned, so a parse that throws leaves it
    // untouched.
    const ProgressFileState state = file_->Load(
        [this](const nlohmann::json& json) { progresssion = ParseGloryHallProgress(json); });
    // Starts true so that each outcome except a usable file ends in a write. A usable file is
    // rewritten only if a title was added or a queued change ran.
    bool changed = true;
    switch (state) {
        case ProgressFileState::Usable:
            changed = false;
            break;
        case ProgressFileState::SetAside:
            AllAvailable();
            break;
        case ProgressFileState::Missing: {
            // The database is needed in this case only, and its rows may be read only after the
            // wait has ended.
            auto database = WaitForDatabase(*scheduler_, *quorelContext);
            co_await std::move(database);
            const std::vector<GloryHallDAO> rows = quorelContext->GloryHall().GetAll();
            if (rows.empty()) {
                AllAvailable();
            } else {
                progresssion.clear();
                for (const GloryHallDAO& row : rows)
                    progresssion.push_back({row.Key, row.Target, row.Status});
            }
            break;
        }
    }
    // Titles added to the content later, or missing from the legacy table.
    changed = AddMissingTitles() || changed;

    // Has to be set before the queue runs and before Save, which returns early while it is false.
    // The exchange empties the member first, so the loop walks a detached list. Queued changes run
    // without a save of their own; the one at the end covers them all.
    loaded_ = true;
    for (const auto& change : std::exchange(beforeLoad_, {})) {
        change();
        changed = true;
    }
    if (changed)
        Save();
}

void GloryHallRepository::AllAvailable() {
    progresssion.clear();
    AddMissingTitles();
}

// Initialize calls this on the left of the "or", since on the right it would be skipped whenever
// changed is already true.
bool GloryHallRepository::AddMissingTitles() {
    bool added = false;
    for (const GloryHallItemModel& item : daos) {
        // Both parts of the pair must match: with titles (k, 10) and (k, 50) and an entry for (k,
        // 10) alone, one entry is added, for (k, 50). Entries that match no title are left in
        // place.
        const bool present =
            std::any_of(progresssion.begin(), progresssion.end(), [&](const GloryHallProgress& e) {
                return e.Key == item.Key && e.Target == item.Target;
            });
        if (!present) {
            progresssion.push_back({item.Key, item.Target, std::string(Status::AVAILABLE)});
            added = true;
        }
    }
    return added;
}

void GloryHallRepository::WhenLoaded(std::function<void()> change) {
    if (!loaded_) {
        beforeLoad_.push_back(std::move(change));
        return;
    }
    change();
    Save();
}

std::optional<GloryHallItemModel> GloryHallRepository::Get(std::string_view key, int target) const {
    const auto it = std::find_if(daos.begin(), daos.end(), [&](const GloryHallItemModel& item) {
        return item.Key == key && item.Target == target;
    });
    if (it == daos.end())
        return std::nullopt;
    return *it;
}

std::optional<std::string> GloryHallRepository::GetStatus(std::string_view key, int target) const {
    const auto it = std::find_if(
        progresssion.begin(), progresssion.end(),
        [&](const GloryHallProgress& e) { return e.Key == key && e.Target == target; });
    // Until the load fills the list, every pair ends here, even one that has a title.
    if (it == progresssion.end()) {
        engine::Log::Warning("GloryHallRepository: no state for " + std::string(key) + "_" +
                             std::to_string(target));
        return std::nullopt;
    }
    return it->Status;
}

// Works on the list it is given, so the same code serves the live list and the copy made for a
// step.
void GloryHallRepository::SetIn(std::vector<GloryHallProgress>& entries, const std::string& key,
                                int target, const std::string& status) {
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const GloryHallProgress& e) {
        return e.Key == key && e.Target == target;
    });
    if (it == entries.end()) {
        entries.push_back({key, target, status});
        return;
    }
    it->Status = status;
}

void GloryHallRepository::SetStatus(std::string key, int target, std::string newStatus) {
    // The texts are moved into the closure because it may run long after this call has returned.
    WhenLoaded([this, key = std::move(key), target, newStatus = std::move(newStatus)] {
        SetIn(progresssion, key, target, newStatus);
    });
}

void GloryHallRepository::SetStatus(DurableStep& step, std::string key, int target,
                                    std::string newStatus) {
    // The callbacks below may run later, so they hold this reference and check that it still
    // yields a repository before touching it.
    const engine::Ref<GloryHallRepository> self(this);
    if (!loaded_) {
        // There is no full list to write yet, so the step gets no file here. Its callback goes
        // through the plain SetStatus, which queues the change again if the load is still running
        // by then.
        step.OnDone(
            [self, key = std::move(key), target, newStatus = std::move(newStatus)]() mutable {
                if (GloryHallRepository* repository = self.Get())
                    repository->SetStatus(std::move(key), target, std::move(newStatus));
            });
        return;
    }
    // The edit is made on a copy so that readers keep seeing the old status until the step is
    // done. The same copy is serialized first and moved into the callback afterwards, which keeps
    // file and memory equal.
    std::vector<GloryHallProgress> changed = progresssion;
    SetIn(changed, key, target, newStatus);
    step.WriteFile(*file_, SerializeGloryHallProgress(changed));
    step.OnDone([self, changed = std::move(changed)]() mutable {
        if (GloryHallRepository* repository = self.Get())
            repository->progresssion = std::move(changed);
    });
}

std::optional<GloryHallItemModel> GloryHallRepository::GetSelectedTitle() const {
    const auto selected =
        std::find_if(progresssion.begin(), progresssion.end(),
                     [](const GloryHallProgress& e) { return e.Status == Status::SELECTED; });
    if (selected == progresssion.end())
        return std::nullopt;
    std::optional<GloryHallItemModel> title = Get(selected->Key, selected->Target);
    if (!title) {
        // A restore may carry a title of another version of the game.
        engine::Log::Warning("GloryHallRepository: the selected title " + selected->Key + "_" +
                             std::to_string(selected->Target) +
                             " is not one of this game's; the default title shows");
    }
    return title;
}

int GloryHallRepository::GetDoneQuantity() const {
    return static_cast<int>(
        std::count_if(progresssion.begin(), progresssion.end(), [](const GloryHallProgress& e) {
            // A selected title has been claimed too: two "Completed" entries and one "Selected"
            // give 3.
            return e.Status == Status::COMPLETED || e.Status == Status::SELECTED;
        }));
}

void GloryHallRepository::SetProgression(std::optional<std::vector<GloryHallDto>> gloryHalls) {
    if (!gloryHalls) {
        engine::Log::Warning("GloryHallRepository: the restore has no titles; kept as they are");
        return;
    }
    // An empty array is not a missing one: it clears the list, and AddMissingTitles then makes
    // every title "Available". The records are moved into the closure because the restore may
    // arrive before the load has ended.
    WhenLoaded([this, records = std::move(*gloryHalls)] {
        progresssion.clear();
        for (const GloryHallDto& record : records)
            progresssion.push_back({record.Id, record.Target, record.Status});
        AddMissingTitles();
    });
}

void GloryHallRepository::Save() {
    // Keeps a half-filled list from replacing the file. Nothing is lost, as Initialize saves after
    // running the queue. Once loaded_ is true, file_ is set, because Initialize creates it first.
    if (!loaded_)
        return;
    file_->Save(SerializeGloryHallProgress(progresssion));
}

}  // namespace game::FileRepository
