/*
 * Opens and closes a popup by animating the scale of its hull and the alpha of its overlay, either
 * of which may be missing. Open and Close bind the tasks of OpenImp and CloseImp to the popup, and
 * both tasks first kill running tweens so that two animations do not pull at the same value.
 * IsOpened turns true before the opening delay and false only after the closing animation, so it
 * covers both transitions. Inject must supply the scheduler and tweens first.
 */
#include "game/front_end/BasePopup.h"

#include "engine/di/Resolver.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

// Starts from the alpha the overlay has at that moment, so closing a half-faded popup continues
// from there without a jump. The image is the tween's target, which is how KillAnimations finds
// the fade.
engine::Tween FadeOverlay(engine::TweenManager& tweens, engine::Image& overlay, float to,
                          float duration) {
    const engine::Ref<engine::Image> target(overlay);
    return tweens.Float(
        target, [target] { return target->GetColor().a; },
        [target](float a) { SetAlpha(*target, a); }, to, duration);
}

}  // namespace

void BasePopup::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    tweens_ = &resolver.Resolve<engine::TweenManager>();
}

void BasePopup::Start() {
    if (engine::Button* button = closeButton.Get()) {
        // The listener holds a Ref, so a click that arrives after the popup is gone does nothing.
        button->OnClick().AddListener([self = engine::Ref<BasePopup>(this)] {
            if (self)
                self->Close(true).Forget();
        });
    }
}

void BasePopup::Open() {
    OpenImp().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> BasePopup::OpenImp() {
    IsOpened = true;
    // Reopening takes a new number too, so the order follows the latest opening; the back key uses
    // it to find the top popup.
    openedOrder_ = ++opens_;
    KillAnimations();
    // The start scale and the clear overlay are set before the object is activated, so it does not
    // appear with values left from its last use.
    if (hull)
        hull->GetTransform().SetLocalScale(kStartScale);
    if (blackOverlay)
        SetAlpha(*blackOverlay, 0);
    co_await scheduler_->Delay(kOpenDelay);
    if (blackOverlay)
        FadeOverlay(*tweens_, *blackOverlay, blackOverlayOpacity(), kOverlayFade);
    GetGameObject().SetActive(true);
    if (hull)
        tweens_->Scale(*hull, 1, kHullMove).SetEase(engine::Ease::OutBounce);
}

engine::Task<> BasePopup::Close(bool animated) {
    return CloseImp(animated).BindTo(engine::Ref<engine::Object>(this));
}

engine::Task<> BasePopup::CloseImp(bool animated) {
    KillAnimations();
    if (animated) {
        if (blackOverlay)
            FadeOverlay(*tweens_, *blackOverlay, 0, kOverlayFade);
        if (hull)
            tweens_->Scale(*hull, 0, kHullMove).SetEase(engine::Ease::OutBounce);
        // The object has to stay active while the hull shrinks; deactivating it sooner would hide
        // the animation.
        co_await scheduler_->Delay(kHullMove);
    } else {
        // Sets the values the animated branch ends on, alpha 0 and scale 0, so both ways of
        // closing leave the same state.
        if (blackOverlay)
            SetAlpha(*blackOverlay, 0);
        if (hull)
            hull->GetTransform().SetLocalScale(0);
    }
    GetGameObject().SetActive(false);
    IsOpened = false;
}

void BasePopup::ShowCloseButton() {
    if (closeButton)
        closeButton->GetGameObject().SetActive(true);
}

void BasePopup::HideCloseButton() {
    if (closeButton)
        closeButton->GetGameObject().SetActive(false);
}

void BasePopup::KillAnimations() {
    if (hull)
        tweens_->Kill(*hull);
    if (blackOverlay)
        tweens_->Kill(*blackOverlay);
}

}  // namespace game
