/*
 * Decides on scene loads whether a tutorial should start, and keeps the answers in the preference
 * store. The constructor subscribes to three scenes: two lead to Play, and the load screen adds a
 * listener for sign-in. Whether a tutorial was played or all were skipped is read from the store
 * each time, not held in the object.
 */
#include "game/front_end/TutChecker.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/core/ESceneNames.h"
#include "game/core/Events/VexaObserver.h"
#include "game/core/GameMode.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/front_end/TutManager.h"
#include "game/persistence/CPrefsManager.h"

namespace game {

namespace {
constexpr std::string_view kTrue = "true";
}

TutChecker::TutChecker(TutManager& tutManager) : tutManager_(&tutManager) {
    Events::VexaObserver::OnSceneLoad(SCENE_NAMES::PROFILE,
                                      EventHandler(*this, &TutChecker::OnProfileLoad));
    Events::VexaObserver::OnSceneLoad(SCENE_NAMES::OFFLINEGAMEPLAY,
                                      EventHandler(*this, &TutChecker::OnOfflineGameplayLoad));
    Events::VexaObserver::OnSceneLoad(SCENE_NAMES::LOADSCREEN,
                                      EventHandler(*this, &TutChecker::OnLoadScreenLoad));
}

bool TutChecker::HasPlayed(ETutTypes type) {
    // Only the presence of the row counts, not its text, unlike the skip row below.
    return CPrefsManager::Has(ToString(type));
}

bool TutChecker::IsSkipped() {
    const std::optional<std::string> skipped = CPrefsManager::Get(EPrefsType::TUTORIAL_IS_SKIPPED);
    // A missing row means not skipped, and so does any text other than kTrue.
    return skipped && *skipped == kTrue;
}

void TutChecker::SetAsPlayed(ETutTypes type) {
    engine::Log::Info("set " + std::string(ToString(type)) + " as player");
    CPrefsManager::Set(ToString(type), std::string(kTrue));
}

void TutChecker::SetAsSkipped() {
    CPrefsManager::Set(EPrefsType::TUTORIAL_IS_SKIPPED, std::string(kTrue));
}

void TutChecker::OnProfileLoad() {
    if (!IsSkipped() && !HasPlayedOrSkipped(ETutTypes::Tutorial_Profile))
        Play(ETutTypes::Tutorial_Profile);
}

void TutChecker::OnOfflineGameplayLoad() {
    // One scene serves both kinds of play, so the mode picks the tutorial. It must be set before
    // the load, as GoTo in the scene buttons does. The two conditions exclude each other, so a
    // load starts at most one tutorial.
    if (GameMode::Ins().Mode == EGameModes::Offline && !IsSkipped() &&
        !HasPlayedOrSkipped(ETutTypes::Tutorial_OfflinePlay)) {
        Play(ETutTypes::Tutorial_OfflinePlay);
    }
    if (GameMode::Ins().Mode == EGameModes::Online && !IsSkipped() &&
        !HasPlayedOrSkipped(ETutTypes::Tutorial_OnlinePlay)) {
        Play(ETutTypes::Tutorial_OnlinePlay);
    }
}

void TutChecker::OnLoadScreenLoad() {
    Observer::VexaObserver::Listen(ObserverKey::OnSignIn,
                                   EventHandler(*this, &TutChecker::OnSignIn));
}

void TutChecker::OnSignIn() {
    // A sign-in counts as skipping: from then on neither the profile nor the gameplay handlers
    // start a tutorial.
    SetAsSkipped();
}

// Starting a tutorial does not mark it as played. TutManager::End does that, so one left halfway
// is still due at a later check.
void TutChecker::Play(ETutTypes type) {
    if (TutManager* manager = tutManager_.Get())
        manager->Play(type).Forget();
}

}  // namespace game
