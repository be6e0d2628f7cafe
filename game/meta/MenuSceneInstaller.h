#pragma once

namespace engine {
class Container;
}

namespace game {

// The main menu's services and popups. The online match's rows (the arena
// detail, the check that reopens it) are added by the layer that owns them,
// through the runtime's scene extensions.
class MenuSceneInstaller {
public:
    static void InstallBindings(engine::Container& container);
};

// The Profile scene registers nothing of its own.
class ProfileInstaller {
public:
    static void InstallBindings(engine::Container& container);
};

}  // namespace game
