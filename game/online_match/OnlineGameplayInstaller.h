#pragma once

namespace engine {
class Container;
}

namespace game {

// The bindings of the online match scene.
struct OnlineGameplayInstaller {
    static void InstallBindings(engine::Container& container);
};

}  // namespace game
