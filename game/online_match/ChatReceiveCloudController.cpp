/*
 * Runs the show, wait and fade cycle of one chat bubble. Show queues ShowNow for the main thread;
 * ShowNow restores full opacity, cancels the pending hide and starts Hide as a new task, which
 * waits, fades the canvas group and then stops it taking presses. ImmediateHide cuts the cycle
 * short. They share the group's alpha, its tween and HideCancellationTokenSource, so a new cycle
 * must first end both the old tween and the old wait.
 */
#include "game/online_match/ChatReceiveCloudController.h"

#include <utility>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/runtime/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ESfxKey.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/front_end/VexaSfx.h"
#include "game/online_match/BtnReportChatAbuse.h"
#include "game/online_match/EmojiSprites.h"

namespace game {

void ChatReceiveCloudController::Inject(engine::Resolver& resolver) {
    vexaSfx = &resolver.Resolve<VexaSfx>();
    mainThreadDispatcher = &resolver.Resolve<MainThreadDispatcher>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    tweens_ = &resolver.Resolve<engine::TweenManager>();
}

void ChatReceiveCloudController::Awake() {
    if (canvasGroup)
        canvasGroup->SetAlpha(0);
    SetVisible(false);
}

void ChatReceiveCloudController::Show(std::string message, EChatType type) {
    const engine::Ref<ChatReceiveCloudController> self(this);
    // The queued call owns the text but holds only a handle to the bubble, so a bubble gone before
    // its turn is skipped.
    mainThreadDispatcher->Enqueue([self, message = std::move(message), type] {
        if (ChatReceiveCloudController* bubble = self.Get())
            bubble->ShowNow(message, type);
    });
}

void ChatReceiveCloudController::ShowNow(const std::string& message, EChatType type) {
    const bool isEmoji = type == EChatType::Emoji;
    std::optional<engine::Sprite> sprite;
    // The sprite is looked up before anything changes, so an unknown emoji leaves a line already
    // on show, and its hide timer, untouched.
    if (isEmoji) {
        sprite = EmojiSprites::Find(GetRuntime(), message);
        // Only the catalogue names emoji; an unknown one shows nothing at all.
        if (!sprite) {
            engine::Log::Warning("The chat emoji '" + message + "' is not in the catalogue");
            return;
        }
    }
    if (BtnReportChatAbuse* report = btnReportChatAbuse.Get())
        report->OnShow(message, type);
    vexaSfx->Play(isSending ? ESfxKey::SendMessage : ESfxKey::RecieveMessage);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // A fade still running from the previous line would go on lowering the alpha, so it is
        // killed before the alpha returns to 1.
        tweens_->Kill(*group);
        group->SetAlpha(1);
    }
    SetVisible(true);
    // Ends the previous line's wait, and must come before Hide() replaces the source. Otherwise a
    // line shown 3 s after another would start to fade after 1 s instead of 4.
    if (HideCancellationTokenSource)
        HideCancellationTokenSource->Cancel();
    Hide().BindTo(engine::Ref<engine::Object>(this)).Forget();

    if (engine::Image* image = emoji.Get()) {
        image->GetGameObject().SetActive(isEmoji);
        if (sprite)
            image->SetSprite(std::move(*sprite));
    }
    if (engine::Text* text = textMeshPro.Get()) {
        text->GetGameObject().SetActive(!isEmoji);
        // The engine's text draws every character as it is: no markup is read.
        if (!isEmoji)
            text->SetText(message);
    }
}

engine::Task<> ChatReceiveCloudController::Hide() {
    HideCancellationTokenSource.emplace();
    const engine::CancellationToken token = HideCancellationTokenSource->Token();
    co_await scheduler_->Delay(kShownSeconds, token);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // The tween reaches the group through a handle: once the group is gone, get gives 0 and
        // set does nothing.
        const engine::Ref<engine::CanvasGroup> target(group);
        auto get = [target] { return target ? target->Alpha() : 0.0f; };
        auto set = [target](float alpha) {
            if (target)
                target->SetAlpha(alpha);
        };
        tweens_->Float(engine::Ref<engine::Object>(group), get, set, 0, kFadeSeconds);
    }
    // Waits out the fade, so presses are blocked only at its end, 4 + 2 = 6 s after the line
    // appeared.
    co_await scheduler_->Delay(kFadeSeconds, token);
    SetVisible(false);
}

void ChatReceiveCloudController::ImmediateHide() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        tweens_->Kill(*group);
        group->SetAlpha(0);
    }
    if (HideCancellationTokenSource)
        HideCancellationTokenSource->Cancel();
    SetVisible(false);
}

bool ChatReceiveCloudController::IsShowing() const {
    // Opacity decides: a fading bubble counts as showing until its alpha reaches 0, and one
    // without a canvas group never does.
    const engine::CanvasGroup* group = canvasGroup.Get();
    return group != nullptr && group->Alpha() > 0;
}

void ChatReceiveCloudController::SetVisible(bool visible) {
    // A faded bubble takes no presses: its report button is not there to press.
    if (engine::CanvasGroup* group = canvasGroup.Get())
        group->SetBlocksRaycasts(visible);
}

}  // namespace game
