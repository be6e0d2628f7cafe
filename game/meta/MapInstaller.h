#pragma once

namespace engine {
class Container;
}

namespace game {

// The Map scene's one binding: the camera's drag, found in the scene.
class MapInstaller {
public:
    static void InstallBindings(engine::Container& container);
};

}  // namespace game
