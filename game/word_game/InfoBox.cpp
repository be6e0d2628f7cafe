/*
 * Runs each toast as a task tied to this object: the text is set, the background is sized to it
 * and faded in, and after a delay it is faded out. The tasks share the counter shown_, by which an
 * older one learns that it has been replaced.
 */
#include "game/word_game/InfoBox.h"

#include <utility>

#include "engine/di/Resolver.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/core/InfoBoxTexts.h"

namespace game {

void InfoBox::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    tweens_ = &resolver.Resolve<engine::TweenManager>();
}

void InfoBox::RepetitiveWord() {
    Show(std::string(INFO_BOX_TEXTS::REPETITIVE_WORD));
}

void InfoBox::ExtraWord() {
    Show(std::string(INFO_BOX_TEXTS::EXTRA_WORD));
}

void InfoBox::RepetitiveExtraWord() {
    Show(std::string(INFO_BOX_TEXTS::REPETITIVE_EXTRA_WORD));
}

void InfoBox::Show(std::string txt) {
    ShowImpl(std::move(txt)).BindTo(engine::Ref<engine::Object>(this)).Forget();
}

void InfoBox::FadeTo(float alpha) {
    engine::CanvasGroup* group = _backgroundCanvasGroup.Get();
    if (group == nullptr)
        return;
    // The tween's callbacks run after this method returns, so they hold their own reference to the
    // group.
    const engine::Ref<engine::CanvasGroup> target(group);
    tweens_->Float(
        target, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); },
        alpha, kFadeSeconds);
}

engine::Task<> InfoBox::ShowImpl(std::string txt) {
    const std::uint64_t toast = ++shown_;
    if (engine::CanvasGroup* group = _backgroundCanvasGroup.Get()) {
        // A fade still running from the previous toast would go on changing the alpha set below.
        tweens_->Kill(*group);
        group->SetAlpha(0);
    }
    if (engine::Text* text = _textMeshPro.Get()) {
        text->SetText(std::move(txt));
        if (engine::GameObject* background = _backgroundRecttransform.Get()) {
            engine::Transform& rect = background->GetTransform();
            // The width is read after the new text is set: a preferred width of 300 gives a box of
            // 500, with its height unchanged.
            rect.SetSize({text->PreferredWidth() + kBackgroundPadding, rect.Size().y});
        }
    }
    FadeTo(1);
    // The delay starts together with the fade-in, so the fade-out begins 1.1 seconds after the
    // call, not after the fade.
    co_await scheduler_->Delay(kShownSeconds, engine::TimeBase::Scaled);
    // A newer toast owns the screen now; its own fade-out comes at its own time.
    if (toast == shown_)
        FadeTo(0);
}

}  // namespace game
