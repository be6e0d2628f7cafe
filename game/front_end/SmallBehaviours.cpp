#include "game/front_end/SmallBehaviours.h"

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
    GameRuntime::Get().Services().Get<engine::Intents>().ShareText(msg);
}

void SetTargetFramerate::Awake() {
    GetRuntime().SetTargetFrameRate(kFramesPerSecond);
}

void UiSyncGameVersion::Start() {
    if (engine::Text* text = txt.Get())
        text->SetText("ورژن " + GetRuntime().Services().Get<engine::AppInfo>().version);
}

void LogoAnimation::OnEnable() {
    _initialYPos = GetTransform().LocalPosition().y;
    IsPlaying = true;
    hopping_ = Hop();
}

void LogoAnimation::OnDisable() {
    IsPlaying = false;
    hopping_ = {};
}

engine::Task<> LogoAnimation::Hop() {
    engine::ServiceRegistry& services = GetRuntime().Services();
    auto& scheduler = services.Get<engine::TaskScheduler>();
    auto& tweens = services.Get<engine::TweenManager>();
    auto& random = services.Get<engine::Random>();
    while (IsPlaying) {
        const int waitMilliseconds = random.NextInt(200, 1001);
        co_await scheduler.Delay(waitMilliseconds / 1000.0);
        tweens.MoveLocalY(GetGameObject(), GetTransform().LocalPosition().y - kHop, kHopSeconds);
        co_await scheduler.Delay(0.1);
        tweens.MoveLocalY(GetGameObject(), *_initialYPos, kHopSeconds);
    }
}

void Rotate::OnEnable() {
    auto& tweens = GetRuntime().Services().Get<engine::TweenManager>();
    tweens.Rotate(GetGameObject(), direction, time, engine::RotateMode::Shortest)
        .SetLoops(isLooped ? -1 : 1, engine::LoopType::Restart)
        .SetEase(easeType);
}

}  // namespace game
