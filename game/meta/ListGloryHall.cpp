/*
 * Fills the glory hall with rows once the titles' repository reports itself loaded. Start launches
 * Fill as a task bound to this component, and Fill clones the template for each stored title
 * before it hides whereToHide.
 */
#include "game/meta/ListGloryHall.h"

#include <stdexcept>

#include "engine/di/Resolver.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/meta/RowName.h"
#include "game/persistence/GloryHallRepository.h"

namespace game {

void ListGloryHall::Inject(engine::Resolver& resolver) {
    diContainer = resolver.GetInstantiator();
    gloryHallRepository = &resolver.Resolve<FileRepository::GloryHallRepository>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void ListGloryHall::Start() {
    Fill().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> ListGloryHall::Fill() {
    if (!rowTemplate)
        throw std::logic_error("ListGloryHall has no row template");
    // The wait's condition holds its own copy of this reference and does not reach through the
    // component.
    const engine::Ref<FileRepository::GloryHallRepository> titles = gloryHallRepository;
    // Before the load every title would read as unknown.
    const auto loaded = [titles] { return titles && titles->IsLoaded(); };
    co_await scheduler_->WaitUntil(loaded);
    for (const FileRepository::GloryHallItemModel& item : titles->Items()) {
        engine::GameObject& row = diContainer.Instantiate(rowTemplate, GetGameObject());
        // Named while still inactive, since a row's object name tells it which title it stands
        // for, as in "PlayingOffline_50".
        row.SetName(RowName::Format(item.Key, item.Target));
        row.SetActive(true);
    }
    if (engine::GameObject* hidden = whereToHide.Get())
        hidden->SetActive(false);
}

}  // namespace game
