#pragma once

#include <optional>
#include <string>

#include "engine/di/Injectable.h"
#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

namespace engine {
struct AppInfo;
class Random;
class TaskScheduler;
class Text;
class TweenManager;
}  // namespace engine

namespace game {

// Shares a text through the system's share sheet.
struct GameUrlShare {
    static void ViaText(const std::string& msg);
};

// Asks the engine for 60 frames a second.
class SetTargetFramerate final : public engine::Component {
public:
    static constexpr int kFramesPerSecond = 60;

protected:
    void Awake() override;
};

// "ورژن" and the application's version.
class UiSyncGameVersion final : public engine::Component, public engine::Injectable {
public:
    engine::Ref<engine::Text> txt;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    const engine::AppInfo* app_ = nullptr;  // engine service
};

// The logo hops: down 8 units and back, at random moments, while enabled.
class LogoAnimation final : public engine::Component, public engine::Injectable {
public:
    static constexpr float kHop = 8;
    static constexpr float kHopSeconds = 0.1f;

    bool IsPlaying = false;

protected:
    void Inject(engine::Resolver& resolver) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> Hop();

    std::optional<float> _initialYPos;  // the rest height
    engine::Task<> hopping_;

    // Engine services.
    engine::Random* random_ = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
    engine::TweenManager* tweens_ = nullptr;
};

// Turns the object to the target angle by the shortest way, over and over from the
// start when looped.
class Rotate final : public engine::Component, public engine::Injectable {
public:
    // Scene data. The scene is flat, so of the target angles only the one about z
    // turns anything: direction is that angle, in degrees.
    float direction = 0;
    float time = 1;
    bool isLooped = false;
    engine::Ease easeType = engine::Ease::Linear;

protected:
    void Inject(engine::Resolver& resolver) override;
    void OnEnable() override;

private:
    engine::TweenManager* tweens_ = nullptr;  // engine service
};

}  // namespace game
