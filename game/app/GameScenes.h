#pragma once

namespace engine {
class Runtime;
}

namespace game {

// Registers every scene the game has so far, and the templates its scenes and
// tutorials make at run time. Once per runtime, before Boot.
void RegisterGameScenes(engine::Runtime& runtime);

}  // namespace game
