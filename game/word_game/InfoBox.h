#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/SingletonExistingMono.h"
#include "game/word_game/ExtraWordSeams.h"

namespace engine {
class TaskScheduler;
class TweenManager;
}  // namespace engine

namespace game {

// The short toast that names a repeated or an extra word: it fades in, stays
// a moment and fades out. A newer toast replaces the one on screen.
class InfoBox : public SingletonExistingMono<InfoBox>,
                public IRepeatedWordToast,
                public engine::Injectable {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr double kShownSeconds = 1.1;
    static constexpr float kBackgroundPadding = 200;

    // Scene data.
    engine::Ref<engine::Text> _textMeshPro;
    engine::Ref<engine::CanvasGroup> _backgroundCanvasGroup;
    engine::Ref<engine::GameObject> _backgroundRecttransform;

    void RepetitiveWord() override;
    void ExtraWord();
    void RepetitiveExtraWord();
    void Show(std::string txt);

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Task<> ShowImpl(std::string txt);
    void FadeTo(float alpha);

    // Counts the toasts shown, so the fade-out of an older one can tell that
    // a newer toast has taken its place.
    std::uint64_t shown_ = 0;

    // Engine services.
    engine::TaskScheduler* scheduler_ = nullptr;
    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
