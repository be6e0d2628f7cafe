#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace game {

// The scene a banned player waits in, under the ban popup: the calm backdrop
// of the game with a word on when play comes back.
struct BanScene {
    static constexpr const char* kName = "ban";

    static void Register(engine::Runtime& runtime);
    static void Build(engine::Scene& scene);
};

}  // namespace game
