#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/platform/Random.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class Runtime;
struct TweenState;

enum class RotateMode {
    Shortest,   // the short way round to the target angle
    Beyond360,  // straight from the current value, so 1800 turns five times
};

enum class PathType { Linear, CatmullRom };

// Shake settings: strength in units (or degrees), vibrato = shakes per second,
// randomness = degrees of spread around the opposite of the last direction.
struct ShakeSettings {
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
};

// Runs every tween of the runtime in the Animation phase. A tween starts on
// the first tick after it was made: that tick reads the start values and
// applies progress 0; each later tick adds the frame's delta. A tween whose
// target has been destroyed ends quietly, without its completion callbacks.
class TweenManager {
public:
    static TweenManager& Install(Runtime& runtime);

    void Tick(float deltaTime, float unscaledDeltaTime);

    // The general form: `begin` runs at the start and returns the function
    // that applies an eased progress 0..1. The target only bounds the tween's life.
    Tween Create(Ref<Object> target, float duration, std::function<std::function<void(float)>()> begin);
    Tween Float(Ref<Object> target, std::function<float()> get, std::function<void(float)> set,
                float to, float duration);
    Tween ColorTo(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set,
                  Color to, float duration);

    Tween Move(GameObject& object, Vec2 to, float duration);
    Tween MoveLocal(GameObject& object, Vec2 to, float duration);
    Tween MoveLocalY(GameObject& object, float to, float duration);
    Tween Path(GameObject& object, std::vector<Vec2> points, float duration, PathType type = PathType::Linear);
    Tween Scale(GameObject& object, Vec2 to, float duration);
    Tween Scale(GameObject& object, float to, float duration) { return Scale(object, Vec2{to, to}, duration); }
    Tween Rotate(GameObject& object, float toDegrees, float duration, RotateMode mode = RotateMode::Shortest);
    Tween ShakePosition(GameObject& object, float duration, ShakeSettings settings = {});
    Tween ShakeRotation(GameObject& object, float duration, ShakeSettings settings = {});

    // Kills every tween of this target; returns how many.
    int Kill(const Object& target, bool complete = false);
    int ActiveCount() const;
    void SetSeed(std::uint64_t seed) { random_.Seed(seed); }

private:
    std::vector<Vec2> ShakePoints(float duration, const ShakeSettings& settings, bool oneAxis);
    Tween Add(std::shared_ptr<TweenState> state);

    std::vector<std::shared_ptr<TweenState>> tweens_;
    Random random_{0x9E3779B97F4A7C15ull};  // fixed, so shakes repeat run to run
};

}  // namespace engine
