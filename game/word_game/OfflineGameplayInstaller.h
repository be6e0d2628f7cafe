#pragma once

namespace engine {
class Container;
}

namespace game {

// The bindings of the offline word-game scene.
struct OfflineGameplayInstaller {
    static void InstallBindings(engine::Container& container);
};

}  // namespace game
