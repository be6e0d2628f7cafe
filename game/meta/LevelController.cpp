/*
 * Sets up a level button's look from its index and answers a tap on it. Init stores the index and
 * takes the mark from the map's cached counter, then shows the number, the lock or a loaded
 * sprite. OnClick judges the tap by the stored index and a counter it reads afresh from the
 * progression, so Init has to run first. A locked or passed level ends in a message; a playable
 * one records the choice and loads the chosen game's scene.
 */
#include "game/meta/LevelController.h"

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/di/Resolver.h"
#include "engine/render/Sprite.h"
#include "engine/scene_view/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/AddressableLables.h"
#include "game/core/ESceneNames.h"
#include "game/core/GameMode.h"
#include "game/core/ImgAssetName.h"
#include "game/core/OfflineGameMode.h"
#include "game/core/UserMessages.h"
#include "game/core/VexaAddressables.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/PopupMessage.h"
#include "game/meta/CacheOfflineLevel.h"
#include "game/persistence/ProgressionManager.h"
#include "game/persistence/SelectedOfflineLevel.h"

namespace game {

namespace {
constexpr std::string_view kPassedMessage = "این مرحله را قبلا رد کرده اید!";
constexpr std::string_view kPassedSprite = "PassedStage";
constexpr std::string_view kCurrentSprite = "NotPassedStage";
}  // namespace

void LevelController::Inject(engine::Resolver& resolver) {
    popupMessage = &resolver.Resolve<PopupMessage>();
    sceneManager = &resolver.Resolve<CSceneManager>();
}

engine::Task<> LevelController::Init(int index) {
    _index = index;
    mark_ = MapArithmetic::MarkOf(index, CacheOfflineLevel::CurrentOfflineLevel());
    switch (mark_) {
        case ELevelMark::Current:
            // The number is set before the sprite load is awaited, so it does not wait for the
            // picture.
            if (engine::Text* number = _rtlTextMesh.Get()) {
                number->GetGameObject().SetActive(true);
                number->SetText(std::to_string(index));
            }
            co_await SetSprite(std::string(kCurrentSprite));
            break;
        case ELevelMark::Locked:
            if (lockIcon)
                lockIcon->SetActive(true);
            break;
        case ELevelMark::Passed:
            co_await SetSprite(std::string(kPassedSprite));
            break;
    }
}

// The key is taken by value, so the coroutine owns its text while it is suspended.
engine::Task<> LevelController::SetSprite(std::string key) {
    auto load = VexaAddressables::LoadUnique<engine::SpriteAsset>(
        std::move(key), {std::string(AddressableLables::MAP)});
    const std::shared_ptr<const engine::SpriteAsset> sprite = co_await std::move(load);
    // Looked up only after the load, because the renderer may have gone while the coroutine
    // waited; the sprite is then dropped.
    if (engine::SpriteRenderer* renderer = _renderer.Get())
        renderer->SetSprite(engine::Sprite::Load(sprite->file.string()));
}

void LevelController::OnClick() {
    OfflineGameMode& mode = OfflineGameMode::Ins();
    const int counter = ProgressionManager::Get(mode.GetProgressionKey());
    switch (MapArithmetic::ClickOf(_index, counter)) {
        case ELevelClick::ShowLocked:
            popupMessage->ShowMessage(UserMessages::LOCKED_LEVEL, ImgAssetName::Lock);
            return;
        case ELevelClick::ShowPassed:
            popupMessage->ShowMessage(kPassedMessage, ImgAssetName::CROSS);
            return;
        case ELevelClick::Play:
            break;
    }
    // The level and the mode are stored before the scene load is requested, so they are in place
    // for the scene that follows.
    SelectedOfflineLevel::Id() = _index;
    GameMode::Ins().Mode = EGameModes::Offline;
    switch (mode.GameMode) {
        case EOfflineGameMode::WordGame:
            sceneManager->LoadScene(ESceneNames::OfflineGameplay, true);
            return;
        case EOfflineGameMode::Sudoku:
            sceneManager->LoadScene(ESceneNames::OfflineSudokuGameplay, true);
            return;
    }
}

}  // namespace game
