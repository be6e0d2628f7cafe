#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/runtime/Ref.h"
#include "game/core/SingletonExistingMono.h"

namespace game {

// The extra-word icon's jump: on from the first time a prize is waiting until
// the player opens the extra-word popup.
class ExtraWordUiController : public SingletonExistingMono<ExtraWordUiController> {
public:
    static constexpr const char* kJump = "Jump";
    static constexpr const char* kIdle = "Idle";

    void SetAnimator(engine::Animator& animator) {
        _animator = engine::Ref<engine::Animator>(animator);
    }

    // The argument is ignored.
    void ShowAnimation(std::string_view param = {});
    void HideAnimation();
    bool IsAnimationPlaying() const { return _isAnimationPlaying; }

protected:
    void Awake() override;

private:
    void OnPopupClick();

    engine::Ref<engine::Animator> _animator;
    bool _isAnimationPlaying = false;
};

}  // namespace game
