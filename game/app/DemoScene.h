#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace game {

// A stand-in first scene that shows the engine's interface at work: the
// title, a message, a name field, a slider, a button and the mascot. The
// game's own first scene replaces it.
inline constexpr const char* kDemoScene = "Demo";

void RegisterDemoScene(engine::Runtime& runtime);
void BuildDemoScene(engine::Scene& scene);

}  // namespace game
