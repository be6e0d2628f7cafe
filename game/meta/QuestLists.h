#pragma once

#include <string_view>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class TaskScheduler;
}

namespace game {

namespace FileRepository {
class QuestRepository;
}

// A list of quest rows, made under the list's own object when it starts (once the
// quests have loaded): one row per counter chain, showing the chain's next goal,
// in the order the quests give them.
class QuestList : public engine::Component, public engine::Injectable {
public:
    engine::TemplateBuilder rowTemplate;  // scene data: ItemQuest::BuildTemplate

protected:
    // Whether a goal on this counter key belongs to this list.
    virtual bool Takes(std::string_view key) const = 0;
    virtual void AfterFilling() {}

    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> Fill();

    engine::Instantiator diContainer;                            // the scene's, for the rows
    FileRepository::QuestRepository* questRepository = nullptr;  // application-wide
    engine::TaskScheduler* scheduler_ = nullptr;                 // engine service
};

// The general quests: every chain whose key does not contain "Daily". Its view is
// hidden once filled, so that the daily list shows first.
class ListQuest final : public QuestList {
public:
    engine::Ref<engine::GameObject> GeneralQuestsScrollView;  // scene data

protected:
    bool Takes(std::string_view key) const override;
    void AfterFilling() override;
};

// The daily quests: the chains whose key contains "Daily", letter case as written.
class ListDailyQuest final : public QuestList {
protected:
    bool Takes(std::string_view key) const override;
};

}  // namespace game
