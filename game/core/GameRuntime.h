#pragma once

namespace engine {
class RunState;
class Runtime;
}  // namespace engine

namespace game {

// Joins the core framework to the runtime that runs the game, and names that
// runtime for the pieces reached without injection (the Ins accessors, the
// static asset loader and helpers): they keep their state in its RunState and
// take their engine services (prefs, clocks, catalogue, random source) from it,
// so each runtime starts from nothing.
class GameRuntime {
public:
    // Once per runtime, before Boot: the event bus's scene-unload purge and the
    // lifecycle notifier join the runtime, and it becomes the current one.
    static void Install(engine::Runtime& runtime);
    // The runtime of the last Install; throws std::logic_error when there is
    // none or it is gone.
    static engine::Runtime& Get();
    // Makes an installed runtime the current one again, for a process that
    // runs several (two phones of one match in a test); throws
    // std::logic_error when Install never ran on it.
    static void MakeCurrent(engine::Runtime& runtime);
    // Get().State(): where the Ins accessors keep what they hold for the run.
    static engine::RunState& State();
};

}  // namespace game
