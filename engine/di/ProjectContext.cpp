/*
 * Creates the project container on a new root in the persistent scene, then installs, starts and
 * injects in that order, because Start closes registration.
 */
#include "engine/di/ProjectContext.h"

#include "engine/runtime/Guard.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"

namespace engine {

ProjectContext::ProjectContext(Runtime& runtime, const Installer& installer)
    : container_(runtime, runtime.PersistentScene().CreateObject(kRootName),
                 Container::HierarchyScope::RootSubtree) {
    // Taken before the installer, whose objects would otherwise wake uninjected.
    AwakeDeferral deferral = runtime.DeferAwake();
    if (installer)
        Guarded("The project installer", [&] { installer(container_); });
    container_.Start();
    container_.Inject(container_.Root());
}

}  // namespace engine
