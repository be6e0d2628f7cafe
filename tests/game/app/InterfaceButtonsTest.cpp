#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/GameMode.h"
#include "game/core/OfflineGameMode.h"
#include "game/persistence/SelectedOfflineLevel.h"
#include "tests/game/meta/GameRig.h"

namespace game {
namespace {

// The interface finds a press's handler on the graphic it hit or above it, so
// a handler with no raycast graphic at or below its object never hears a press.
bool TakesPresses(const engine::GameObject& object) {
    for (const auto* graphic : object.GetComponentsInChildren<engine::Graphic>(true)) {
        if (graphic->RaycastTarget())
            return true;
    }
    return false;
}

bool HearsPresses(const engine::Component& component) {
    return dynamic_cast<const engine::PointerClickHandler*>(&component) != nullptr ||
           dynamic_cast<const engine::PointerDownHandler*>(&component) != nullptr ||
           dynamic_cast<const engine::DragHandler*>(&component) != nullptr;
}

// Every button of every scene, popups included, open or not.
TEST(InterfaceButtonsTest, EveryHandlerOfPressesHasAGraphicThatTakesThem) {
    const struct {
        const char* scene;
        EOfflineGameMode game;
    } scenes[] = {
        {"SplashScreen", EOfflineGameMode::WordGame},
        {"LoadScreen", EOfflineGameMode::WordGame},
        {"MainMenu", EOfflineGameMode::WordGame},
        {"Profile", EOfflineGameMode::WordGame},
        {"Map", EOfflineGameMode::WordGame},
        {"OfflineGameplay", EOfflineGameMode::WordGame},
        {"OfflineSudokuGameplay", EOfflineGameMode::Sudoku},
    };
    for (const auto& s : scenes) {
        SCOPED_TRACE(s.scene);
        testing::GameRig game;
        ASSERT_TRUE(game.Ready());
        GameMode::Ins().Mode = EGameModes::Offline;
        OfflineGameMode::Ins().GameMode = s.game;
        SelectedOfflineLevel::Id() = 1;
        game.Load(s.scene);
        std::vector<std::string> deaf;
        for (const auto* component : game.runtime.FindObjectsOfType<engine::Component>(true)) {
            if (HearsPresses(*component) && !TakesPresses(component->GetGameObject()))
                deaf.push_back(component->GetGameObject().Name());
        }
        EXPECT_EQ(deaf, std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace game
