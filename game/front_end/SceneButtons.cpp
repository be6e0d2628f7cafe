/*
 * Gives a UI button and a world object the same action: choose online or offline play, then ask
 * the scene manager for a scene. Both classes pass their own scene data to GoTo.
 */
#include "game/front_end/SceneButtons.h"

#include "engine/di/Resolver.h"
#include "game/core/GameMode.h"
#include "game/front_end/CSceneManager.h"

namespace game {
namespace {

void GoTo(const engine::Ref<CSceneManager>& sceneManager, ESceneNames scene, bool isOnlineMode,
          bool useScreenFader) {
    // The mode is set before the load so that code run by the load, such as TutChecker's gameplay
    // handler, reads the new value. It changes even when the manager is gone.
    GameMode::Ins().Mode = isOnlineMode ? EGameModes::Online : EGameModes::Offline;
    if (CSceneManager* manager = sceneManager.Get())
        manager->LoadScene(scene, useScreenFader, std::nullopt);
}

}  // namespace

void BtnGotoScene::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    sceneManager = &resolver.Resolve<CSceneManager>();
}

void BtnGotoScene::ClickAction() {
    GoTo(sceneManager, WhatToLoad, isOnlineMode, UseScreenFader);
}

void WorldBtnGotoScene::Inject(engine::Resolver& resolver) {
    WorldBtnBase::Inject(resolver);
    sceneManager = &resolver.Resolve<CSceneManager>();
}

void WorldBtnGotoScene::Act() {
    GoTo(sceneManager, WhatToLoad, isOnlineMode, UseScreenFader);
}

}  // namespace game
