#pragma once

namespace engine {
class Runtime;
}

namespace game {

// Joins the core framework to the runtime that runs the game, and names that
// runtime for the process-wide pieces that cannot be injected (the SimpleSingleton
// classes, the static asset loader and helpers), which take their engine services
// (prefs, clocks, catalogue, random source) from it.
class GameRuntime {
public:
    // Once per runtime, before Boot: the event bus's scene-unload purge and the
    // lifecycle notifier join the runtime, and it becomes the current one.
    static void Install(engine::Runtime& runtime);
    // The runtime of the last Install; throws std::logic_error when there is
    // none or it is gone.
    static engine::Runtime& Get();
};

}  // namespace game
