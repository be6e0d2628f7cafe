#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Ref.h"
#include "game/core/SingletonExistingMono.h"

namespace engine {
class CanvasGroup;
class TweenManager;
}  // namespace engine

namespace game {

// The full-screen cover the screen fader fades in and out: alpha 1 hides the
// screen, alpha 0 shows it. While it is not fully clear it takes the pointer,
// so nothing behind it can be pressed in the middle of a transition.
class FadingEffect final : public SingletonExistingMono<FadingEffect>, public engine::Injectable {
public:
    float _duration = 1;  // seconds of each fade
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    // On the claimed cover; nothing when there is none.
    static void FadeOut();
    static void FadeIn();
    // 0 when there is no cover.
    static float GetDuration();

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    void FadeTo(float alpha);

    // Engine service.
    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
