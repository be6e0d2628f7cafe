#pragma once

namespace engine {
class Scene;
}

namespace game {

// What the online match adds to the main menu, whose builder lives below this
// module: the arena-detail popup with the opponent search on a popup canvas
// of its own, the check that reopens it after a match, and a binding of the
// popup in the menu's container for the menu's own parts (the arena list).
struct OnlineMatchMenu {
    // Sorted above the menu, below the application-wide popups.
    static constexpr int kPopupCanvasOrder = 50;

    // For the main menu's scene, right after its builder (Runtime::ExtendScene).
    static void AddTo(engine::Scene& scene);
};

}  // namespace game
