/*
 * Runs the replay and ad buttons of the defeat popup. Replay reloads the active scene, while a
 * fully watched ad resets the wrong guesses and closes the popup, so play goes on with the same
 * board. The level number saved at that point makes OnEnable hide the ad button when the popup
 * opens again on that level.
 */
#include "game/sudoku/PopupOfflineSudokuDefeat.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/ESfxKey.h"
#include "game/core/ImgAssetName.h"
#include "game/core/UserMessages.h"
#include "game/economy/VexaAd.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/VexaSfx.h"
#include "game/persistence/SelectedOfflineLevel.h"
#include "game/sudoku/WrongGuessCounter.h"

namespace game {

void PopupOfflineSudokuDefeat::Inject(engine::Resolver& resolver) {
    vexaAd = &resolver.Resolve<VexaAd>();
    vexaSfx = &resolver.Resolve<VexaSfx>();
    popupMessage = &resolver.Resolve<PopupMessage>();
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
}

void PopupOfflineSudokuDefeat::Start() {
    if (replayButton)
        replayButton->OnClick().AddListener([this] { Replay(); });
    if (resetByAd)
        resetByAd->OnClick().AddListener([this] { WatchAd(); });
}

void PopupOfflineSudokuDefeat::OnEnable() {
    if (!continueByWatchingAdButton)
        return;
    if (prefs_->ReadInt(prefKey) == SelectedOfflineLevel::Id())
        continueByWatchingAdButton->SetActive(false);
}

void PopupOfflineSudokuDefeat::Replay() {
    // The same level again; its slot was cleared, so it starts from the puzzle.
    engine::Runtime& runtime = GetRuntime();
    // Without an active scene the press does nothing.
    if (const engine::Scene* scene = runtime.ActiveScene())
        runtime.LoadScene(scene->Name());
}

void PopupOfflineSudokuDefeat::WatchAd() {
    // The ad may end after this popup is destroyed, so the callbacks hold a Ref and check it
    // before use.
    const engine::Ref<PopupOfflineSudokuDefeat> self(this);
    vexaAd->Show(
        EAdType::RewardedVideo,
        [self] {
            if (self)
                self->OnAdWatched();
        },
        [self] {
            if (self)
                self->OnAdFailed();
        });
}

void PopupOfflineSudokuDefeat::OnAdWatched() {
    // Only one level number is kept: continuing level 8 overwrites a stored 7.
    prefs_->SetInt(prefKey, SelectedOfflineLevel::Id());
    if (WrongGuessCounter* counter = wrongGuessCounter.Get())
        counter->Reset();
    vexaSfx->Play(ESfxKey::LevelUp);
    Close();
}

void PopupOfflineSudokuDefeat::OnAdFailed() {
    // A failed ad saves nothing and leaves the popup open, so the player can try again or choose
    // another button.
    popupMessage
        ->Show(std::string(UserMessages::THERE_IS_A_PROBLEM_TRY_AGAIN_LATER),
               std::string(ImgAssetName::CROSS))
        .Forget();
}

}  // namespace game
