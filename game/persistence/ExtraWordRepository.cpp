/*
 * Keeps the found words as a list in memory and mirrors it to a progress file, rewriting the whole
 * text on each change. Start launches a load that reads the file or, when there is none, waits for
 * the database and takes over its rows. Until that load ends, loaded_ holds back writing, so a
 * partial list cannot replace the stored one. A word can also be added through a DurableStep,
 * which delays the change in memory until the step holds.
 */
#include "game/persistence/ExtraWordRepository.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/di/Resolver.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/persistence/ContentJson.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/WaitForDatabase.h"

namespace game::FileRepository {

void ExtraWordRepository::Inject(engine::Resolver& resolver) {
    paths_ = &resolver.Resolve<engine::Paths>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    quorelContext = &resolver.Resolve<QuorelContext>();
}

void ExtraWordRepository::Start() {
    // The task is kept in a member because the load can pause for the database and must go on
    // after Start returns.
    loading_ = Load();
}

void ExtraWordRepository::OnDestroy() {
    loading_ = {};
}

engine::Task<> ExtraWordRepository::Load() {
    path = paths_->DataFolder() / kFileName;
    file_ = std::make_unique<ProgressFile>(path);
    std::vector<std::string> loaded;
    const ProgressFileState state = file_->Load(
        [&loaded](const nlohmann::json& json) { loaded = TextsOf(json, "found word"); });
    // Only a missing file leads to the table. A file that is there but not usable leaves the list
    // empty, to be filled by words found meanwhile.
    if (state == ProgressFileState::Missing) {
        auto database = WaitForDatabase(*scheduler_, *quorelContext, kDatabasePollSeconds);
        co_await std::move(database);
        for (const ExtraWordDAO& row : quorelContext->ExtraWord().GetAllFound())
            loaded.push_back(row.ExtraWord);
    }
    // Words found while loading were found after the stored ones.
    const bool addedWhileLoading = !foundExtraWord.empty();
    // With "a" and "b" stored and "c" found during the load, the list becomes a, b, c.
    for (std::string& early : foundExtraWord)
        loaded.push_back(std::move(early));
    foundExtraWord = std::move(loaded);
    // Must come before the Save below, which returns at once while this is false.
    loaded_ = true;
    // Also when nothing changed on a first start, so the table is never read again.
    if (state != ProgressFileState::Usable || addedWhileLoading)
        Save();
}

bool ExtraWordRepository::Has(std::string_view word) const {
    return std::find(foundExtraWord.begin(), foundExtraWord.end(), word) != foundExtraWord.end();
}

void ExtraWordRepository::Add(std::string newFoundExtraWord) {
    foundExtraWord.push_back(std::move(newFoundExtraWord));
    Save();
}

void ExtraWordRepository::Add(DurableStep& step, std::string newFoundExtraWord) {
    if (!loaded_) {
        // The action holds a Ref instead of a bare pointer, since the component may be gone by the
        // time the step holds.
        step.OnDone([self = engine::Ref<ExtraWordRepository>(this),
                     word = std::move(newFoundExtraWord)]() mutable {
            if (ExtraWordRepository* repository = self.Get())
                repository->Add(std::move(word));
        });
        return;
    }
    // The word goes into a copy, so a failed step leaves the list in memory as it was.
    std::vector<std::string> words = foundExtraWord;
    words.push_back(newFoundExtraWord);
    step.WriteFile(*file_, Serialize(words));
    step.OnDone(
        [self = engine::Ref<ExtraWordRepository>(this), words = std::move(words)]() mutable {
            if (ExtraWordRepository* repository = self.Get())
                repository->foundExtraWord = std::move(words);
        });
}

std::string ExtraWordRepository::Serialize(const std::vector<std::string>& words) {
    // Compact output. Bytes that are not valid UTF-8 are replaced, where the default handler would
    // throw and the save would be lost.
    return nlohmann::json(words).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ExtraWordRepository::Save() {
    if (!loaded_)
        return;
    file_->Save(Serialize(foundExtraWord));
}

}  // namespace game::FileRepository
