#pragma once

#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/runtime/Component.h"

namespace engine {

// Put on a root object by a scene builder: the scene's installers. When the
// scene is built, the dependency-injection module makes the scene's container
// (child of the project container, root = this object), runs the installers
// in order, makes the eager bindings and injects every object of the scene.
class SceneContext final : public Component {
public:
    void AddInstaller(Installer installer) { installers_.push_back(std::move(installer)); }

    // The scene's container once the scene is built; null before.
    Container* GetContainer() const { return container_; }

private:
    friend class DependencyInjection;

    std::vector<Installer> installers_;
    Container* container_ = nullptr;
};

}  // namespace engine
