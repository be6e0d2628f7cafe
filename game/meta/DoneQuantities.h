#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class TaskScheduler;
class Text;
}  // namespace engine

namespace game {

namespace FileRepository {
class GloryHallRepository;
class QuestRepository;
}  // namespace FileRepository

// The number of quest goals claimed, in decimal, as it stands when the widget starts
// (once the quests have loaded).
class UiSyncQuestQuantity final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::Text> text;  // scene data

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> Show();

    FileRepository::QuestRepository* questRepository = nullptr;  // application-wide
    engine::TaskScheduler* scheduler_ = nullptr;
};

// The number of honour titles claimed (selected or not), the same way.
class UiSyncGloryHallQuantity final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::Text> text;  // scene data

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> Show();

    engine::Ref<FileRepository::GloryHallRepository> gloryHallRepository;  // application-wide
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
