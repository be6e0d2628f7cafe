/*
 * Shows the spelled word and reacts to the verdict on it. SetIndexes builds the text from the
 * shared letters, a guess event colours the background and starts FadeOut, and FadeIn readies the
 * bubble for the next swipe. FadeOut and FadeIn share the fadeOut_ source, through which a new
 * swipe calls off a pending clear. Offline, an extra word also sends a copy of the text flying to
 * an icon.
 */
#include "game/word_game/TextPreview.h"

#include <utility>

#include "engine/di/Resolver.h"
#include "engine/platform/Utf8.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "game/core/GameMode.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/word_game/FlightPath.h"

namespace game {

void TextPreview::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    tweens_ = &resolver.Resolve<engine::TweenManager>();
}

void TextPreview::Awake() {
    SingletonExistingMono<TextPreview>::Awake();
}

void TextPreview::Start() {
    using Observer::VexaObserver;
    VexaObserver::Listen(ObserverKey::OnRightGuess,
                         EventHandler(*this, &TextPreview::SetAnswerColor));
    VexaObserver::Listen(ObserverKey::OnWrongGuess,
                         EventHandler(*this, &TextPreview::SetWrongColor));
    VexaObserver::Listen(ObserverKey::OnDuplicateGuess,
                         EventHandler(*this, &TextPreview::SetExistColor));
    if (GameMode::IsOffline()) {
        VexaObserver::Listen(ObserverKey::OnExtraWordGuess,
                             EventHandler(*this, &TextPreview::OnExtraWordGuess));
    } else {
        VexaObserver::Listen(ObserverKey::OnExtraWordGuess,
                             EventHandler(*this, &TextPreview::SetValidColor));
    }
    // The path is worked out once, from where the bubble stands at start; with no icon, or online,
    // it stays empty and no copy flies.
    _originPosition = GetTransform().Position();
    if (GameMode::IsOffline() && extraWordIcon) {
        const engine::Vec2 icon = engine::CanvasPointOf(*extraWordIcon);
        _wayPointTowardExtraWord =
            FlightPath(GetRuntime(), _originPosition, icon, icon, kExtraWordBend);
    }
}

void TextPreview::SetIndexes(const std::vector<int>& indexes) {
    text.clear();
    for (const int slot : indexes) {
        const std::u32string& letters = word();
        // Slots outside the letters are skipped: with letters "TEA", slots 2, 0, 9 give "AT".
        if (slot >= 0 && static_cast<std::size_t>(slot) < letters.size())
            text.push_back(letters[static_cast<std::size_t>(slot)]);
    }
    ShowText();
}

void TextPreview::ShowText() {
    if (!textMeshPro)
        return;
    textMeshPro->SetText(engine::EncodeUtf8(text));
    if (backgroundRT) {
        engine::Transform& background = backgroundRT->GetTransform();
        // Only the width follows the text; the height is kept.
        background.SetSize(
            {textMeshPro->PreferredWidth() + kBackgroundPadding, background.Size().y});
    }
}

void TextPreview::SetActive(bool isActive) {
    // Reads the label, not the stored word, so call this after SetIndexes has written the label.
    if (content)
        content->SetActive(isActive && textMeshPro && !textMeshPro->GetText().empty());
}

void TextPreview::FadeIn() {
    // The last word is judged; what its fade-out would still clear goes now.
    fadeOut_.Cancel();
    // A fresh source is needed because the cancelled one would also call off the next fade-out.
    fadeOut_ = engine::CancellationTokenSource();
    ClearText();
    if (canvasGroup) {
        // A fade tween still running would pull the alpha down again after it is set to 1.
        tweens_->Kill(*canvasGroup);
        canvasGroup->SetAlpha(1);
    }
    SetDefaultColor();
}

engine::Task<> TextPreview::FadeOut() {
    // Taken before the wait, so this fade-out stays tied to the source that FadeIn cancels, even
    // once that source is replaced. After a verdict the text goes at 0.3 seconds and the bubble is
    // transparent at about 0.7.
    const engine::CancellationToken token = fadeOut_.Token();
    co_await scheduler_->Delay(kFadeOutWait, token);
    ClearText();
    if (!canvasGroup)
        co_return;
    // The tween outlives this coroutine, so its callbacks hold a Ref and check that the group
    // still exists.
    const engine::Ref<engine::CanvasGroup> group(canvasGroup);
    auto get = [group] { return group ? group->Alpha() : 0.0f; };
    auto set = [group](float alpha) {
        if (group)
            group->SetAlpha(alpha);
    };
    tweens_->Float(engine::Ref<engine::Object>(group.Get()), get, set, 0, kFadeOutSeconds);
}

void TextPreview::ClearText() {
    text.clear();
    if (textMeshPro)
        textMeshPro->SetText("");
}

void TextPreview::OnExtraWordGuess(const EventArg&) {
    AnimateTowardExtraWord().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> TextPreview::AnimateTowardExtraWord() {
    // Also starts the fade-out, which waits before clearing, so the label still holds the word
    // when it is copied below.
    SetValidColor({});
    if (!content || !textMeshPro || _wayPointTowardExtraWord.empty())
        co_return;
    engine::GameObject* parent = content->Parent();
    // The copy is a sibling of the content rather than a child, or a root object when there is no
    // parent, so hiding the content does not hide the flight.
    engine::GameObject& copy = parent != nullptr ? parent->CreateChild("ExtraWordFlight")
                                                 : GetRuntime().CreateObject("ExtraWordFlight");
    copy.GetTransform().SetSize(textMeshPro->GetTransform().Size());
    copy.GetTransform().SetPosition(content->GetTransform().Position());
    auto& copyText = copy.AddComponent<engine::Text>();
    copyText.SetText(textMeshPro->GetText());
    copyText.SetFontSize(textMeshPro->FontSize());
    copyText.SetColor(textMeshPro->GetColor());
    copyText.SetWrap(false);
    copyText.SetRaycastTarget(false);
    tweens_->Path(copy, _wayPointTowardExtraWord, kExtraWordFlightSeconds, engine::PathType::Linear)
        .SetEase(engine::Ease::InQuart);
    const engine::Ref<engine::GameObject> copyRef(copy);
    // The copy's life of 1.1 seconds slightly exceeds the one-second flight, so it reaches the
    // icon before being destroyed.
    co_await scheduler_->Delay(kExtraWordCopyLife);
    if (copyRef)
        copyRef->Destroy();
}

void TextPreview::SetColorAndFadeOut(engine::Color color) {
    if (backgroundImage)
        backgroundImage->SetColor(color);
    // Bound to this component, so the wait does not carry on after the bubble is destroyed.
    FadeOut().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

void TextPreview::SetAnswerColor(const EventArg&) {
    SetColorAndFadeOut(answerColor);
}

void TextPreview::SetValidColor(const EventArg&) {
    SetColorAndFadeOut(validColor);
}

void TextPreview::SetWrongColor(const EventArg&) {
    SetColorAndFadeOut(wrongColor);
}

void TextPreview::SetExistColor(const EventArg&) {
    SetColorAndFadeOut(existColor);
}

void TextPreview::SetDefaultColor() {
    if (backgroundImage)
        backgroundImage->SetColor(defaultColor);
}

}  // namespace game
