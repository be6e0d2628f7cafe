#pragma once

namespace engine {
class Container;
class Runtime;
}  // namespace engine

namespace game {

// The installer of the application-wide container, whose objects live for the
// whole run.
class GlobalInstaller {
public:
    // Registers the application-wide bindings, in the order of the binding table.
    static void InstallBindings(engine::Container& container);
    // Joins the container to the runtime and builds it now, so its eager objects
    // exist before the first scene. Once per runtime, before Boot.
    static void Install(engine::Runtime& runtime);
};

}  // namespace game
