#pragma once

namespace engine {
class Scene;
}

namespace game {

// What the online match adds to the main menu, whose builder lives below this
// module: the arena-detail popup with the opponent search and the free-chat
// rules on a popup canvas of their own, wired to the menu's arena list, the
// check that reopens the detail after a match, and their bindings in the
// menu's container.
struct OnlineMatchMenu {
    // Sorted above the menu, below the application-wide popups.
    static constexpr int kPopupCanvasOrder = 50;

    // For the main menu's scene, right after its builder (Runtime::ExtendScene).
    static void AddTo(engine::Scene& scene);
};

}  // namespace game
