#pragma once

#include "engine/runtime/Ref.h"
#include "game/core/ESceneNames.h"
#include "game/front_end/BtnBase.h"

namespace game {

class CSceneManager;

// Loads a scene, after setting whether the word game serves an online match.
class BtnGotoScene : public BtnBase {
public:
    // Scene data.
    ESceneNames WhatToLoad = ESceneNames::MainMenu;
    bool isOnlineMode = false;
    bool UseScreenFader = true;

    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

    engine::Ref<CSceneManager> sceneManager;
};

// The same for an object of the world.
class WorldBtnGotoScene final : public WorldBtnBase {
public:
    ESceneNames WhatToLoad = ESceneNames::MainMenu;
    bool isOnlineMode = false;
    bool UseScreenFader = true;

    void Act() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<CSceneManager> sceneManager;
};

}  // namespace game
