#pragma once

#include <string>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/platform/Math.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/RunState.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "game/core/EventHandler.h"
#include "game/core/GameRuntime.h"
#include "game/core/SingletonExistingMono.h"

namespace engine {
class CanvasGroup;
class Image;
class TaskScheduler;
class Text;
class TweenManager;
}  // namespace engine

namespace game {

// The bubble above the wheel that shows the word being spelled, coloured by
// the judging's verdict and faded out after it.
class TextPreview : public SingletonExistingMono<TextPreview>, public engine::Injectable {
public:
    static constexpr double kFadeOutWait = 0.3;
    static constexpr float kFadeOutSeconds = 0.4f;
    // The background is this much wider than the text.
    static constexpr float kBackgroundPadding = 80;
    static constexpr float kExtraWordFlightSeconds = 1;
    static constexpr double kExtraWordCopyLife = 1.1;
    // Sideways bend of the flight to the extra-word icon, in world units.
    static constexpr float kExtraWordBend = -0.3f;

    // The wheel's letters in slot order, for the run; the wheel writes it after every ordering.
    static std::u32string& word() { return GameRuntime::State().Get<WordSlot>().value; }
    // The word built so far.
    std::u32string text;

    // ---- Scene data ----
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> backgroundRT;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::GameObject> textRT;
    engine::Ref<engine::Text> textMeshPro;
    // The flight target of an extra word (offline).
    engine::Ref<engine::GameObject> extraWordIcon;
    engine::Color answerColor;
    engine::Color validColor;
    engine::Color wrongColor;
    engine::Color existColor;
    engine::Color defaultColor;

    static void Word(std::u32string letters) { word() = std::move(letters); }

    // The letters of `word` at these slots, in order.
    void SetIndexes(const std::vector<int>& indexes);
    // Shown only when asked and there is text.
    void SetActive(bool isActive);
    // A new swipe: no text, the default colour at full alpha. A fade-out still
    // pending from the last swipe is cancelled, so it cannot clear this one, and
    // a release before any letter judges nothing rather than the last word.
    void FadeIn();
    // Waits, clears the text, then fades the bubble out.
    engine::Task<> FadeOut();
    void ClearText();
    engine::Task<> AnimateTowardExtraWord();
    void SetAnswerColor(const EventArg& arg);
    void SetValidColor(const EventArg& arg);
    void SetWrongColor(const EventArg& arg);
    void SetExistColor(const EventArg& arg);
    void SetDefaultColor();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;
    void Start() override;

private:
    void SetColorAndFadeOut(engine::Color color);
    void ShowText();
    void OnExtraWordGuess(const EventArg& arg);

    engine::TaskScheduler* scheduler_ = nullptr;  // engine services
    engine::TweenManager* tweens_ = nullptr;
    engine::CancellationTokenSource fadeOut_;
    engine::Vec2 _originPosition;
    std::vector<engine::Vec2> _wayPointTowardExtraWord;

    struct WordSlot {
        std::u32string value;
    };
};

}  // namespace game
