#include "game/word_game/OfflineGameplayScene.h"

#include <string>

#include "engine/di/SceneContext.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "game/core/ESceneNames.h"
#include "game/front_end/TutorialObjects.h"
#include "game/word_game/OfflineGameplayInstaller.h"
#include "game/word_game/OfflineLevelLayout.h"
#include "game/word_game/WordGameBoard.h"

namespace game {
namespace {

// Five rows of 80 fit: nearly every level keeps the largest cells.
constexpr WordGameBoard::Layout kLayout{{0, 555}, {960, 470}, {0, 200}, true};

}  // namespace

void OfflineGameplayScene::RegisterTemplates(engine::TemplateRegistry& registry) {
    // The spotlight finds the first answer's cells, a letter of the wheel (its
    // middle is empty and wider than the light), the hint and the hammer where
    // the scene shows them when each step begins.
    TutorialObjects::RegisterSteps(
        registry, ETutTypes::Tutorial_OfflinePlay,
        {
            TutorialObjects::StepAt(
                "کلمه‌هایی که پیدا می‌کنید در این جدول "
                "می‌نشینند.",
                "Canvas/GridArea/Row/Word", {0, -200}),
            TutorialObjects::StepAt("انگشتتان را روی حروف بکشید تا کلمه بسازید.",
                                    "WorldCanvas/Wheel/Center/Letter", {0, 300}),
            TutorialObjects::StepAt(
                "اگر گیر کردید، راهنما یک حرف را نشان می‌دهد.",
                "WorldCanvas/Hint", {0, 300}),
            TutorialObjects::StepAt(
                "با چکش حروف جابه‌جا می‌شوند و شاید کلمه‌ی "
                "تازه‌ای "
                "ببینید.",
                "WorldCanvas/Hammer", {0, 300}),
        });
}

void OfflineGameplayScene::Register(engine::Runtime& runtime) {
    runtime.RegisterScene(std::string(SCENE_NAMES::OFFLINEGAMEPLAY),
                          [](engine::Scene& scene) { Build(scene); });
}

engine::SceneContext& OfflineGameplayScene::Build(engine::Scene& scene) {
    auto& context = scene.CreateObject("SceneContext").AddComponent<engine::SceneContext>();
    context.AddInstaller(&OfflineGameplayInstaller::InstallBindings);

    engine::GameObject& canvas = WordGameBoard::Build(scene, kLayout);
    // The level's flow and feedback: title, toast, ribbon, mascot, popups.
    OfflineLevelLayout::AddTo(scene, canvas);
    if (engine::GameObject* popups = scene.Find("PopupCanvas"))
        WordGameBoard::AddSharedPopups(*popups);
    return context;
}

}  // namespace game
