/*
 * Start launches Fill, which waits for the quests to load, makes a row for each goal that the
 * subclass's Takes accepts, and then calls AfterFilling. The two subclasses test for the same
 * substring with opposite results, so a goal lands in exactly one of the two lists. Inject has to
 * run before Start, because Fill uses all three injected members.
 */
#include "game/meta/QuestLists.h"

#include <stdexcept>

#include "engine/di/Resolver.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/meta/RowName.h"
#include "game/persistence/QuestRepository.h"

namespace game {

namespace {
constexpr std::string_view kDaily = "Daily";
}  // namespace

void QuestList::Inject(engine::Resolver& resolver) {
    diContainer = resolver.GetInstantiator();
    questRepository = &resolver.Resolve<FileRepository::QuestRepository>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void QuestList::Start() {
    Fill().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> QuestList::Fill() {
    if (!rowTemplate)
        throw std::logic_error("A quest list has no row template");
    // The repository is application-wide, so this reference stays good across the wait below.
    const FileRepository::QuestRepository& quests = *questRepository;
    // Before the load the quests would read as none claimed.
    const auto loaded = [&quests] { return quests.IsInitializationDone(); };
    co_await scheduler_->WaitUntil(loaded);
    for (const QuestDAO& goal : quests.GetAvailable()) {
        if (!Takes(goal.Key))
            continue;
        engine::GameObject& row = diContainer.Instantiate(rowTemplate, GetGameObject());
        // Named before it is activated, so whatever runs on activation can already read the goal
        // from the name.
        row.SetName(RowName::Format(goal.Key, goal.Target));
        row.SetActive(true);
    }
    AfterFilling();
}

bool ListQuest::Takes(std::string_view key) const {
    return key.find(kDaily) == std::string_view::npos;
}

void ListQuest::AfterFilling() {
    if (engine::GameObject* view = GeneralQuestsScrollView.Get())
        view->SetActive(false);
}

bool ListDailyQuest::Takes(std::string_view key) const {
    return key.find(kDaily) != std::string_view::npos;
}

}  // namespace game
