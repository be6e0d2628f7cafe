#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/RunState.h"
#include "engine/tasks/Task.h"
#include "game/core/GameRuntime.h"

namespace engine {
class TaskScheduler;
class Text;
}  // namespace engine

namespace game {

// A full-screen "please wait" cover with a text. It hides itself when a scene
// unloads, and after a while when asked to.
class PleaseWaitOverlay final : public engine::Component, public engine::Injectable {
public:
    static constexpr std::string_view kDefaultMessage = "لطفا منتظر بمانيد ...";
    static constexpr double kAutoDeactivation = 10;

    engine::Ref<engine::Text> msg;
    engine::Ref<engine::GameObject> overlay;

    // The overlay that woke last.
    static PleaseWaitOverlay* Ins() { return GameRuntime::State().Get<Latest>().overlay.Get(); }

    static PleaseWaitOverlay& Build(engine::GameObject& parent);

    // Shows the overlay with customMsg (the default text when empty) or hides
    // it; with autoDeactivation a shown overlay hides itself after a while.
    engine::Task<> SetActive(bool activeStatus, std::string customMsg, bool autoDeactivation);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    engine::Task<> SetActiveImp(bool activeStatus, std::string customMsg, bool autoDeactivation);

    // What one run holds.
    struct Latest {
        engine::Ref<PleaseWaitOverlay> overlay;
    };

    // Engine service.
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
