/*
 * Ties container lifetimes to the runtime's scene events. Install stores the module in the
 * runtime's services and registers two hooks; the built hook makes, fills and starts a scene's
 * container and injects the scene, and the disposing hook drops it. The project context is made on
 * demand and serves as parent to each scene container.
 */
#include "engine/di/DependencyInjection.h"

#include <stdexcept>

#include "engine/di/SceneContext.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"

namespace engine {

// The module's entry in the runtime's services. A private type, so no
// container resolves it and holds the module that owns the containers.
struct DependencyInjection::Slot {
    std::unique_ptr<DependencyInjection> module;
};

DependencyInjection& DependencyInjection::Install(Runtime& runtime, Installer projectInstaller) {
    if (Of(runtime) != nullptr)
        throw std::logic_error("DependencyInjection::Install ran twice on one runtime");
    auto slot = std::make_shared<Slot>();
    slot->module.reset(new DependencyInjection(runtime, std::move(projectInstaller)));
    // The hooks capture this reference. Moving the slot does not disturb it, because the module
    // has its own allocation.
    DependencyInjection& module = *slot->module;
    runtime.Services().Add<Slot>(std::move(slot));
    runtime.AddSceneBuiltHook([&module](Scene& scene) { module.OnSceneBuilt(scene); });
    runtime.AddSceneDisposingHook([&module](Scene& scene) { module.OnSceneDisposing(scene); });
    return module;
}

DependencyInjection* DependencyInjection::Of(Runtime& runtime) {
    Slot* slot = runtime.Services().TryGet<Slot>();
    return slot != nullptr ? slot->module.get() : nullptr;
}

DependencyInjection::DependencyInjection(Runtime& runtime, Installer projectInstaller)
    : runtime_(&runtime), projectInstaller_(std::move(projectInstaller)) {}

ProjectContext& DependencyInjection::Project() {
    if (!project_)
        project_ = std::make_unique<ProjectContext>(*runtime_, projectInstaller_);
    return *project_;
}

void DependencyInjection::OnSceneBuilt(Scene& scene) {
    SceneContext* context = nullptr;
    // The first SceneContext found in root order is used; any further ones are ignored, along with
    // their installers.
    for (std::size_t i = 0; i < scene.RootCount() && context == nullptr; ++i) {
        context = scene.Root(i).GetComponentInChildren<SceneContext>(true);
    }
    if (context == nullptr)
        return;

    Container& project = Project().GetContainer();
    sceneContainer_ = std::make_unique<Container>(*runtime_, context->GetGameObject(),
                                                  Container::HierarchyScope::RootScene, &project);
    containerScene_ = &scene;
    // Set before the installers run, so GetContainer already works inside them.
    context->container_ = sceneContainer_.get();
    for (const Installer& installer : context->installers_) {
        // Guarded one by one, so a failing installer does not keep the next from running; what it
        // bound before failing stays registered.
        Guarded([&] { return "A scene installer of '" + scene.Name() + "'"; },
                [&] { installer(*sceneContainer_); });
    }
    // Start comes first, so eager instances exist when components ask for them. Components it
    // injected through hierarchy bindings are skipped by Inject.
    sceneContainer_->Start();
    sceneContainer_->Inject(scene);
}

void DependencyInjection::OnSceneDisposing(const Scene& scene) {
    // Only the scene the container was made for may end it; a scene without a SceneContext passes
    // through here with no effect.
    if (&scene != containerScene_)
        return;
    sceneContainer_.reset();
    containerScene_ = nullptr;
}

}  // namespace engine
