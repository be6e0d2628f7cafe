#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"

namespace engine {
struct AppInfo;
class Button;
class GameObject;
class Intents;
}  // namespace engine

namespace game {

// The ban notice with the two support channels, in the application-wide
// hierarchy. It has no way to close: it stays open over the ban scene, which
// its first opening of the run loads (directly, with no fade and no back-stack
// entry).
class PopupBan final : public BasePopup {
public:
    engine::Ref<engine::Button> telegram;
    engine::Ref<engine::Button> eitaa;

    // Its layout, on a new inactive object under the parent.
    static PopupBan& Build(engine::GameObject& parent);

    // Light, so the calm ban scene shows around the window.
    float blackOverlayOpacity() const override { return 0.25f; }

protected:
    void Inject(engine::Resolver& resolver) override;
    // Wires the support buttons, then switches to the ban scene.
    void Awake() override;

private:
    // Engine services.
    engine::Intents* intents_ = nullptr;
    const engine::AppInfo* settings_ = nullptr;
};

}  // namespace game
