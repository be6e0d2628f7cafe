#pragma once

namespace engine {
class Container;
}

namespace game {

// The main menu's services and popups. The online match's rows (the arena
// detail, the free-chat rules, the check that reopens the detail) are added by
// the layer that owns them, through the runtime's scene extensions.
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
