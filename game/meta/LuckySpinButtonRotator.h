#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Random;
class TaskScheduler;
class TweenManager;
}  // namespace engine

namespace game {

class BasePopup;
class LuckySpinLoader;

// The spin button: turns the wheel five to ten times, easing out, and pays the prize
// under the pointer when it stops. The button, and the popup's close button, wait for
// the wheel to stop; one spin is taken per build of the wheel. Should the wheel go
// away while it turns (its popup or scene closing), the spin ends at once where it
// was going to stop, and its prize is paid all the same, once.
class LuckySpinButtonRotator final : public engine::Component, public engine::Injectable {
public:
    static constexpr int kMinDegrees = 1800;
    static constexpr int kMaxDegrees = 3599;
    static constexpr float kSpinSeconds = 7;
    static constexpr double kReadyDelaySeconds = 0.3;

    // Scene data.
    engine::Ref<engine::GameObject> wheel;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<LuckySpinLoader> luckySpinLoader;
    engine::Ref<BasePopup> popup;  // whose close button waits for the wheel too

    bool isSpinning = false;

    // Starts a spin unless one is running or the wheel has none to give.
    void StartSpinAsync();
    // The button takes a press again when no spin runs and the wheel can be spun.
    void ReadyForNextRotation();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;
    void OnDisable() override;

private:
    void Stopped();
    engine::Task<> ReadyAfterDelay();
    void SetCloseButtonShown(bool shown);

    engine::Tween spin_;
    float stopAt_ = 0;  // the wheel's rotation when the running spin ends
    // Engine services.
    engine::Random* random_ = nullptr;
    engine::TweenManager* tweens_ = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
