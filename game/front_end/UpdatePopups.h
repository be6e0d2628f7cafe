#pragma once

#include <string>

#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"

namespace engine {
struct AppInfo;
class Button;
class GameObject;
class Intents;
}  // namespace engine

namespace game {

// The update prompt: its button opens the game's page in the first store.
// Callers decide what the prompt stops.
class UpdatePromptPopup : public BasePopup {
public:
    engine::Ref<engine::Button> updateButton;

    // The store page the button opens.
    std::string UpdateUrl() const;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    // Engine services.
    const engine::AppInfo* app_ = nullptr;
    engine::Intents* intents_ = nullptr;
};

class PopupUpdate final : public UpdatePromptPopup {
public:
    static PopupUpdate& Build(engine::GameObject& parent);
};

// The same prompt without a way out.
class PopupForceUpdate final : public UpdatePromptPopup {
public:
    static PopupForceUpdate& Build(engine::GameObject& parent);
};

}  // namespace game
