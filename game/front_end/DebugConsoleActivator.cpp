#include "game/front_end/DebugConsoleActivator.h"

#include "engine/di/Resolver.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DebugConsole.h"
#include "engine/render/Viewport.h"
#include "engine/runtime/Runtime.h"

namespace game {
namespace {

// The corner is the outer tenth of the screen's width and of its height.
constexpr float kCornerShare = 0.1f;

}  // namespace

void DebugConsoleActivator::Inject(engine::Resolver& resolver) {
    input_ = &resolver.Resolve<engine::InputSystem>();
    console_ = resolver.TryResolve<engine::DebugConsole>();
}

void DebugConsoleActivator::Update() {
    if (input_->TouchCount() == 0 || input_->GetTouch(0).phase != engine::TouchPhase::Ended)
        return;
    // Canvas points have their origin at the centre; the corner test wants the
    // bottom-left one.
    const engine::Vec2 screen = engine::kReferenceResolution;
    const engine::Vec2 p = input_->GetTouch(0).position + screen * 0.5f;
    if (p.x <= screen.x - screen.x * kCornerShare || p.y <= screen.y - screen.y * kCornerShare)
        return;
    const auto now = static_cast<float>(GetRuntime().Time().unscaledTime);
    tapCount = now - lastTapTime <= maxDelay ? tapCount + 1 : 1;
    lastTapTime = now;
    if (tapCount < requiredTaps)
        return;
    tapCount = 0;
    if (console_ != nullptr)
        console_->ToggleLogWindow();
}

}  // namespace game
