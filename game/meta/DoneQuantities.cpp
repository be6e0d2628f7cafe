/*
 * Fills two labels with a repository's done count, once, after that repository has loaded. Inject
 * supplies the repository and the scheduler, then Start launches Show as a task bound to the
 * component, and Show waits before it reads. Neither label is refreshed afterwards, so a count
 * that changes later appears only when a new widget starts.
 */
#include "game/meta/DoneQuantities.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"
#include "game/persistence/GloryHallRepository.h"
#include "game/persistence/QuestRepository.h"

namespace game {

void UiSyncQuestQuantity::Inject(engine::Resolver& resolver) {
    questRepository = &resolver.Resolve<FileRepository::QuestRepository>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void UiSyncQuestQuantity::Start() {
    Show().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> UiSyncQuestQuantity::Show() {
    const FileRepository::QuestRepository& quests = *questRepository;
    const auto loaded = [&quests] { return quests.IsInitializationDone(); };
    co_await scheduler_->WaitUntil(loaded);
    // The label is looked up after the wait, since it may have gone in the meantime.
    if (engine::Text* label = text.Get())
        label->SetText(std::to_string(quests.GetDoneQuantity()));
}

void UiSyncGloryHallQuantity::Inject(engine::Resolver& resolver) {
    gloryHallRepository = &resolver.Resolve<FileRepository::GloryHallRepository>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void UiSyncGloryHallQuantity::Start() {
    Show().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> UiSyncGloryHallQuantity::Show() {
    const engine::Ref<FileRepository::GloryHallRepository> titles = gloryHallRepository;
    // The Ref is tested at each check, so an empty one reads as not loaded.
    const auto loaded = [titles] { return titles && titles->IsLoaded(); };
    co_await scheduler_->WaitUntil(loaded);
    if (engine::Text* label = text.Get())
        label->SetText(std::to_string(titles->GetDoneQuantity()));
}

}  // namespace game
