#pragma once

#include <vector>

#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace engine {
class Button;
}

namespace game {

// The chat tabs of an online match, by the arena: the first two arenas chat with set
// lines and emojis; the third with free text and emojis, its list shrunk.
class TabSetActive final : public engine::Component {
public:
    static constexpr float kShrunkHeight = 603;
    static constexpr engine::Vec2 kShrunkPosition{0, -100};
    static constexpr float kExpandedHeight = 1060;
    static constexpr engine::Vec2 kExpandedPosition{0, 0};

    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> tabs;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Button> freeChatButton;
    engine::Ref<engine::Button> routineButton;
    engine::Ref<engine::Button> emojiButton;
    engine::Ref<engine::Button> argumentButton;
    engine::Ref<engine::Button> lootiButton;
    engine::Ref<engine::Button> literaryButton;
    engine::Ref<engine::GameObject> freeChatScrollView;
    engine::Ref<engine::GameObject> routineScrollView;
    engine::Ref<engine::GameObject> emojiScrollView;
    engine::Ref<engine::GameObject> argumentScrollView;
    engine::Ref<engine::GameObject> lootiScrollView;
    engine::Ref<engine::GameObject> literaryScrollView;

    // Bound to tab buttons: only the given tab object shows.
    void ActivateTab(engine::GameObject& tab);
    void ExpandSize();

protected:
    void Start() override;

private:
    void ShowOnlyFreeChat();
    void Shrink();
    void Resize(float height, engine::Vec2 position);
};

}  // namespace game
