#pragma once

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
class GloryHallRepository;
}

// The glory hall: one row per honour title, in the order the titles are stored, made
// under the list's own object when it starts (once the titles have loaded); then
// whereToHide is hidden.
class ListGloryHall final : public engine::Component, public engine::Injectable {
public:
    // Scene data.
    engine::TemplateBuilder rowTemplate;  // ItemGloryHall::BuildTemplate
    engine::Ref<engine::GameObject> whereToHide;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> Fill();

    engine::Instantiator diContainer;  // the scene's, for the rows
    engine::Ref<FileRepository::GloryHallRepository> gloryHallRepository;  // application-wide
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
