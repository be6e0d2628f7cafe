#pragma once

namespace engine {
class Container;
}

namespace game {

// The Sudoku scene's bindings.
class SodukuGameplayInstaller {
public:
    static void InstallBindings(engine::Container& container);
};

}  // namespace game
