/*
 * Holds small behaviours that don't depend on each other: sharing a text, setting the frame rate,
 * showing the version, hopping the logo and turning an object. Those with an Inject use the stored
 * services in their later callbacks, so it has to run before them.
 */
#include "game/front_end/SmallBehaviours.h"

#include "engine/di/Resolver.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Intents.h"
#include "engine/platform/Random.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Transform.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/core/GameRuntime.h"

namespace game {

void GameUrlShare::ViaText(const std::string& msg) {
    // A static method has no injected services, so it asks the running game for them.
    GameRuntime::Get().Services().Get<engine::Intents>().ShareText(msg);
}

void SetTargetFramerate::Awake() {
    GetRuntime().SetTargetFrameRate(kFramesPerSecond);
}

void UiSyncGameVersion::Inject(engine::Resolver& resolver) {
    app_ = &resolver.Resolve<engine::AppInfo>();
}

void UiSyncGameVersion::Start() {
    if (engine::Text* text = txt.Get())
        text->SetText("ورژن " + app_->version);
}

void LogoAnimation::Inject(engine::Resolver& resolver) {
    random_ = &resolver.Resolve<engine::Random>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    tweens_ = &resolver.Resolve<engine::TweenManager>();
}

void LogoAnimation::OnEnable() {
    // The rest height is read before Hop starts, because each hop returns to it.
    _initialYPos = GetTransform().LocalPosition().y;
    IsPlaying = true;
    hopping_ = Hop();
}

void LogoAnimation::OnDisable() {
    // Hop checks this flag only at the top of its loop.
    IsPlaying = false;
    hopping_ = {};
}

engine::Task<> LogoAnimation::Hop() {
    while (IsPlaying) {
        const int waitMilliseconds = random_->NextInt(200, 1001);
        // Dividing by 1000.0 keeps the fraction: 450 milliseconds become 0.45 seconds, where
        // integer division would give 0.
        co_await scheduler_->Delay(waitMilliseconds / 1000.0);
        tweens_->MoveLocalY(GetGameObject(), GetTransform().LocalPosition().y - kHop, kHopSeconds);
        co_await scheduler_->Delay(0.1);
        // Going back to the stored height, not up by kHop from the current one, keeps small errors
        // from adding up. With a rest height of 100 the logo goes to 92, then to 100.
        tweens_->MoveLocalY(GetGameObject(), *_initialYPos, kHopSeconds);
    }
}

void Rotate::Inject(engine::Resolver& resolver) {
    tweens_ = &resolver.Resolve<engine::TweenManager>();
}

void Rotate::OnEnable() {
    tweens_->Rotate(GetGameObject(), direction, time, engine::RotateMode::Shortest)
        .SetLoops(isLooped ? -1 : 1, engine::LoopType::Restart)
        .SetEase(easeType);
}

}  // namespace game
