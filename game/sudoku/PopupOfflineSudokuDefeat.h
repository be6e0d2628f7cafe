#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace engine {
class Button;
class PlayerPrefs;
}  // namespace engine

namespace game {

class PopupMessage;
class VexaAd;
class VexaSfx;
class WrongGuessCounter;

// Shown when the level is lost: replay it from the start, continue for the
// main currency (its own button), or continue once per level by an ad.
class PopupOfflineSudokuDefeat : public engine::Component, public engine::Injectable {
public:
    // The last level number continued by an ad.
    static constexpr std::string_view prefKey =
        "sudoku-level-that-use-ad-to-continue-after-defeating";

    // Scene data.
    engine::Ref<engine::Button> replayButton;
    engine::Ref<engine::Button> resetByAd;
    engine::Ref<engine::GameObject> continueByWatchingAdButton;
    engine::Ref<WrongGuessCounter> wrongGuessCounter;

    void Open() { GetGameObject().SetActive(true); }
    void Close() { GetGameObject().SetActive(false); }

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;
    void OnEnable() override;

private:
    void Replay();
    void WatchAd();
    void OnAdWatched();
    void OnAdFailed();

    // Application-wide services, alive for the run.
    VexaAd* vexaAd = nullptr;
    VexaSfx* vexaSfx = nullptr;
    PopupMessage* popupMessage = nullptr;
    engine::PlayerPrefs* prefs_ = nullptr;
};

}  // namespace game
