/*
 * Keeps the music in step with the kind of scene. Start plays the menu track and hooks scene
 * loading; each load then compares the scene's name with the shared isMenu flag and starts a track
 * only when the kind has changed.
 */
#include "game/front_end/MusicHandler.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"
#include "game/core/ESceneNames.h"
#include "game/front_end/VexaMusic.h"

namespace game {

void MusicHandler::Inject(engine::Resolver& resolver) {
    vexaMusic_ = &resolver.Resolve<VexaMusic>();
}

void MusicHandler::Start() {
    // The hook may outlive this component, hence the Ref checked on each call.
    GetRuntime().AddSceneLoadedHook([self = engine::Ref<MusicHandler>(this)](engine::Scene& scene) {
        if (self)
            self->OnActiveSceneChanged(scene.Name());
    });
    vexaMusic_->Play("Menu");
}

void MusicHandler::OnActiveSceneChanged(std::string_view sceneName) {
    // The online match counts as a menu scene here.
    const bool gameplay = sceneName == ToString(ESceneNames::OfflineGameplay) ||
                          sceneName == ToString(ESceneNames::OfflineSudokuGameplay);
    // Going from one gameplay scene to the other matches neither branch, so the track isn't
    // started again.
    if (isMenu() && gameplay) {
        isMenu() = false;
        vexaMusic_->Play("Gameplay");
    } else if (!isMenu() && !gameplay) {
        isMenu() = true;
        vexaMusic_->Play("Menu");
    }
}

}  // namespace game
