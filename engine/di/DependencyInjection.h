#pragma once

#include <memory>

#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"

namespace engine {

class Runtime;
class Scene;

// Wires containers into the scene load: on each scene built, a scene with a
// SceneContext gets its container (the project context is made first, once);
// on each scene disposed, after its objects are gone, that container is
// disposed with the plain objects it made. Lives as long as the runtime.
class DependencyInjection {
public:
    // Once per runtime, before Boot. projectInstaller may be empty.
    static DependencyInjection& Install(Runtime& runtime, Installer projectInstaller);
    // Null when Install has not run on this runtime.
    static DependencyInjection* Of(Runtime& runtime);

    DependencyInjection(const DependencyInjection&) = delete;
    DependencyInjection& operator=(const DependencyInjection&) = delete;

    // Made on first use, and at the latest before the first scene container.
    ProjectContext& Project();
    bool HasProject() const { return project_ != nullptr; }
    // The active scene's container; null when that scene has no SceneContext.
    Container* SceneContainer() const { return sceneContainer_.get(); }

private:
    struct Slot;

    DependencyInjection(Runtime& runtime, Installer projectInstaller);
    void OnSceneBuilt(Scene& scene);
    void OnSceneDisposing(const Scene& scene);

    Runtime* runtime_;
    Installer projectInstaller_;
    // Declared before the scene container, so at the end the scene's goes first.
    std::unique_ptr<ProjectContext> project_;
    std::unique_ptr<Container> sceneContainer_;
    const Scene* containerScene_ = nullptr;  // the scene sceneContainer_ serves
};

}  // namespace engine
