#pragma once

#include <string_view>

namespace game {

// The lifecycle keys the notifier raises, all with a null argument. The two
// prefixes are followed by the scene's name.
struct EventNames {
    static constexpr std::string_view ON_SCENE_LOAD = "OnSceneLoad_";
    // Capital L in "UnLoad".
    static constexpr std::string_view ON_SCNE_UNLOAD = "OnSceneUnLoad_";
    static constexpr std::string_view ON_EVERY_SCENE_LOAD = "OnEverySceneLoad";
    static constexpr std::string_view ON_DESTROY = "OnDestroy";
    static constexpr std::string_view ON_QUIT = "OnQuit";
    static constexpr std::string_view ON_PAUSE_AND_QUIT = "OnPauseAndDestroy";
};

}  // namespace game
