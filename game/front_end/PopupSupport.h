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

// The support channels: each button opens its messenger's channel.
class PopupSupport final : public BasePopup {
public:
    engine::Ref<engine::Button> telegram;
    engine::Ref<engine::Button> eitaa;

    static PopupSupport& Build(engine::GameObject& parent);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    // Engine services.
    engine::Intents* intents_ = nullptr;
    const engine::AppInfo* settings_ = nullptr;
};

}  // namespace game
