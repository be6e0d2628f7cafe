#pragma once

#include "engine/di/Container.h"

namespace engine {

class Runtime;

// The container for the whole run. Its root object "ProjectContext" lives in
// the persistent scene; the project installer builds the hierarchy-bound
// objects under it and registers the bindings.
class ProjectContext {
public:
    static constexpr const char* kRootName = "ProjectContext";

    // Runs the installer, makes the eager bindings and injects everything under
    // the root, all before any of it wakes.
    ProjectContext(Runtime& runtime, const Installer& installer);
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    Container& GetContainer() { return container_; }
    GameObject& Root() const { return container_.Root(); }

private:
    Container container_;
};

}  // namespace engine
