/*
 * Fades the cover by tweening its canvas group's alpha: the static calls look up the singleton and
 * pass FadeTo the target, 1 or 0.
 */
#include "game/front_end/FadingEffect.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void FadingEffect::Inject(engine::Resolver& resolver) {
    tweens_ = &resolver.Resolve<engine::TweenManager>();
}

void FadingEffect::FadeOut() {
    if (FadingEffect* cover = Ins())
        cover->FadeTo(1);
}

void FadingEffect::FadeIn() {
    if (FadingEffect* cover = Ins())
        cover->FadeTo(0);
}

float FadingEffect::GetDuration() {
    const FadingEffect* cover = Ins();
    return cover != nullptr ? cover->_duration : 0;
}

void FadingEffect::FadeTo(float alpha) {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr)
        return;
    // A fade still running would write the alpha against the new one; the new one starts from the
    // alpha reached so far.
    tweens_->Kill(*group);
    // Blocks in both directions; only a finished fade to 0 unblocks.
    group->SetBlocksRaycasts(true);
    const engine::Ref<engine::CanvasGroup> target(group);
    (*tweens_)
        .Float(
            target, [target] { return target->Alpha(); },
            [target](float a) { target->SetAlpha(a); }, alpha, _duration)
        .OnComplete([target, alpha] {
            if (target && alpha <= 0)
                target->SetBlocksRaycasts(false);
        });
}

}  // namespace game
