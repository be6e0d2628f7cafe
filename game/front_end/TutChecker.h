#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/ETutTypes.h"

namespace game {

class TutManager;

// Starts the tutorials of the profile and the offline word game on the first
// load of their scenes in a run, unless they were played or all were skipped,
// and remembers both in the preference store.
class TutChecker {
public:
    // Subscribes once-only to the loads of the Profile, OfflineGameplay and
    // LoadScreen scenes.
    explicit TutChecker(TutManager& tutManager);

    // The preference store has a non-empty row under the type's name.
    static bool HasPlayed(ETutTypes type);
    // The row TUTORIAL_IS_SKIPPED holds exactly "true".
    static bool IsSkipped();
    static bool HasPlayedOrSkipped(ETutTypes type) { return HasPlayed(type) || IsSkipped(); }
    static void SetAsPlayed(ETutTypes type);
    static void SetAsSkipped();

private:
    void OnProfileLoad();
    void OnOfflineGameplayLoad();
    void OnLoadScreenLoad();
    void OnSignIn();
    void Play(ETutTypes type);

    engine::Ref<TutManager> tutManager_;
};

}  // namespace game
