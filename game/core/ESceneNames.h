#pragma once

#include <string_view>

namespace game {

// The game's scenes. A scene is built and loaded by its member's name; "online-gameplay"
// and "ban" are loaded by literal name and are not members.
enum class ESceneNames : int {
    SplashScreen = 0,
    LoadScreen = 1,
    MainMenu = 2,
    Map = 3,
    OfflineGameplay = 4,
    Profile = 5,
    OfflineSudokuGameplay = 6,
};

// The member's name, which is the scene's name; empty for a value outside the enumeration.
constexpr std::string_view ToString(ESceneNames scene) {
    switch (scene) {
        case ESceneNames::SplashScreen:
            return "SplashScreen";
        case ESceneNames::LoadScreen:
            return "LoadScreen";
        case ESceneNames::MainMenu:
            return "MainMenu";
        case ESceneNames::Map:
            return "Map";
        case ESceneNames::OfflineGameplay:
            return "OfflineGameplay";
        case ESceneNames::Profile:
            return "Profile";
        case ESceneNames::OfflineSudokuGameplay:
            return "OfflineSudokuGameplay";
    }
    return {};
}

// The same names as constant texts.
struct SCENE_NAMES {
    static constexpr std::string_view SPLASHSCREEN = "SplashScreen";
    static constexpr std::string_view LOADSCREEN = "LoadScreen";
    static constexpr std::string_view MAINMENU = "MainMenu";
    static constexpr std::string_view MAP = "Map";
    static constexpr std::string_view OFFLINEGAMEPLAY = "OfflineGameplay";
    static constexpr std::string_view PROFILE = "Profile";
    static constexpr std::string_view OFFLINESUDOKUGAMEPLAY = "OfflineSudokuGameplay";
};

}  // namespace game
