#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/runtime/Component.h"

namespace engine {
class PlayerPrefs;
}

namespace game {

class IMessagePopup;
class StepJournal;

// Tells the player, once a run, that progress cannot be saved: a read-only data
// folder or a full disk makes every write fail, and without a word the game would
// seem to keep what is lost at the next start. (A win that cannot be stored is not
// paid either; the journal sees to that.)
class SaveFailureNotice : public engine::Component, public engine::Injectable {
public:
    static constexpr std::string_view kMessage =
        "حافظه دستگاه پر است یا بازی اجازه نوشتن ندارد؛ پیشرفت شما ذخیره "
        "نمی‌شود.";

    bool HasTold() const { return told_; }

protected:
    void Inject(engine::Resolver& resolver) override;
    void Update() override;

private:
    engine::PlayerPrefs* prefs_ = nullptr;  // engine service, outlives the run's objects
    StepJournal* journal_ = nullptr;        // same container, for the run
    // The popup lives in the persistent scene: found when there is something to tell.
    engine::Lazy<IMessagePopup> popup_;
    bool told_ = false;
};

}  // namespace game
