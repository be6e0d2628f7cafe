#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The chat of the match scene: the button that opens it, the two bubbles on
// the scene's canvas, and the chat popup with its tabs.
struct OnlineChatLayout {
    static void BuildBubbles(engine::GameObject& canvas);
    static void BuildPopup(engine::GameObject& popupCanvas);
};

}  // namespace game
