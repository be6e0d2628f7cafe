#pragma once

#include "engine/platform/Math.h"
#include "engine/runtime/GameObject.h"

namespace engine {
class Scene;
}

namespace game {

class Compliment;
class InfoBox;
class SquirrelAnimationAI;
class UiSyncOfflineTitle;

// The scene data of the offline level's flow and feedback: the title, the
// toast, the praise ribbon, the mascot, the extra-word icon's behaviour and
// popup, and the victory popup. Each builder puts its piece under a parent of
// a canvas at a canvas point (1080 x 1920, y up).
struct OfflineLevelLayout {
    static constexpr engine::Vec2 kTitleCentre{0, 880};
    static constexpr engine::Vec2 kToastCentre{0, 60};
    static constexpr engine::Vec2 kRibbonCentre{0, 555};
    static constexpr engine::Vec2 kSquirrelCentre{420, -820};
    static constexpr int kPopupCanvasOrder = 50;  // above the scene, below the shared popups

    static constexpr engine::Vec2 kToastSize{520, 110};
    static constexpr float kToastTextSize = 50;
    static constexpr engine::Vec2 kRibbonSize{640, 220};
    static constexpr float kRibbonTextSize = 64;
    static constexpr float kRibbonSeconds = 1.6f;
    static constexpr engine::Vec2 kSquirrelSize{260, 260};

    static constexpr float kTitleSize = 56;

    // Starts hidden (alpha 0).
    static InfoBox& BuildInfoBox(engine::GameObject& parent, engine::Vec2 position);
    // The ribbon starts inactive; its animation pops it in and calls Done at its end.
    static Compliment& BuildCompliment(engine::GameObject& parent, engine::Vec2 position);
    // The squirrel, its animator states, the fart cloud and the brain that
    // chooses its reactions.
    static SquirrelAnimationAI& BuildSquirrel(engine::GameObject& parent, engine::Vec2 position);
    static UiSyncOfflineTitle& BuildTitle(engine::GameObject& parent, engine::Vec2 position);
    // Everything of the offline level's flow in its scene: the feedback on the
    // screen canvas, the popups on a canvas of their own, and the extra-word
    // behaviour on the icon of the scene's world.
    static void AddTo(engine::Scene& scene, engine::GameObject& canvas);
};

}  // namespace game
