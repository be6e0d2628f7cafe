#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The front end's application-wide popups and overlays, built under the
// project container's root, where its hierarchy bindings find them: the
// shared popups on the popup canvas, the please-wait overlay above them, and
// the screen fader with its cover above everything.
void BuildFrontEndObjects(engine::GameObject& root);

// The canvas under the root that holds the application-wide popups; made on
// first use. Later siblings draw on top.
engine::GameObject& PopupCanvas(engine::GameObject& root);

}  // namespace game
