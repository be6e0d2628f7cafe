/*
 * Builds tweens as shared states and steps them once per frame. Each factory wraps its work in a
 * begin function that reads the start value when the tween starts and returns the function that
 * applies progress, so a delayed tween sets off from wherever its target is by then. Create puts
 * the state in the list and hands back a handle, through which options can still be set before the
 * next tick. Ticking handles delay, loops, easing and completion in that order, and takes finished
 * states out of the list only at its end.
 */
#include "engine/tween/TweenManager.h"

#include <limits>

#include <algorithm>
#include <cmath>

#include "engine/runtime/Guard.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

// Progress along a polyline at constant speed.
Vec2 AlongPolyline(const std::vector<Vec2>& points, float t) {
    // The list must hold at least one point; the callers here put the object's current value
    // first. A lone point has no segment to walk along.
    if (points.size() == 1) return points.front();
    std::vector<float> lengths(points.size(), 0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Running totals: points (0,0), (3,0), (3,1) give lengths 0, 3, 4. At t = 0.5 the target
        // is 2, which lies two thirds along the first segment, at (2,0).
        lengths[i] = lengths[i - 1] + Vec2::Distance(points[i - 1], points[i]);
    }
    const float target = t * lengths.back();
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The last segment takes whatever is left, so an overshooting curve with t above 1 still
        // finds a segment.
        if (target <= lengths[i] || i + 1 == points.size()) {
            const float span = lengths[i] - lengths[i - 1];
            // Repeated points make a segment of zero length, which would divide by zero. The clamp
            // below holds overshoot at the ends of the line.
            const float local = span > 0 ? (target - lengths[i - 1]) / span : 1;
            return Vec2::Lerp(points[i - 1], points[i], std::clamp(local, 0.0f, 1.0f));
        }
    }
    return points.back();
}

// A Catmull-Rom curve through the points, sampled densely into a polyline.
std::vector<Vec2> CatmullRom(const std::vector<Vec2>& points) {
    // Two points or fewer have no bend to round off.
    if (points.size() < 3) return points;
    constexpr int kSamples = 16;
    std::vector<Vec2> out;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // The end points stand in for their own missing neighbours, so the curve covers the first
        // and last segments too.
        const Vec2 p0 = points[i == 0 ? 0 : i - 1];
        const Vec2 p1 = points[i];
        const Vec2 p2 = points[i + 1];
        const Vec2 p3 = points[std::min(i + 2, points.size() - 1)];
        for (int s = 0; s < kSamples; ++s) {
            // u starts at 0, where the formula gives exactly p1, and stops short of 1, since the
            // next segment begins there. Three points make 2 * 16 samples plus the final point:
            // 33.
            const float u = static_cast<float>(s) / kSamples;
            const float u2 = u * u;
            const float u3 = u2 * u;
            out.push_back((p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
                           (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f);
        }
    }
    // No segment samples its own end, so the last point has to be added by hand.
    out.push_back(points.back());
    return out;
}

}  // namespace

TweenManager& TweenManager::Install(Runtime& runtime) {
    auto& manager = runtime.Services().Add(std::make_shared<TweenManager>());
    runtime.AddPhaseHandler(FramePhase::Animation, [&runtime, &manager] {
        manager.Tick(static_cast<float>(runtime.Time().deltaTime),
                     static_cast<float>(runtime.Time().unscaledDeltaTime));
    });
    // A tween still waiting for its delay counts as active, so the answer stays 0 through the
    // wait.
    runtime.AddIdleQuery([&manager] {
        return manager.ActiveCount() > 0 ? 0.0 : std::numeric_limits<double>::infinity();
    });
    return manager;
}

Tween TweenManager::Add(std::shared_ptr<TweenState> state) {
    // List and handle share the state, so the tween runs on even if the caller drops the handle.
    tweens_.push_back(state);
    return Tween(std::move(state));
}

Tween TweenManager::Create(Ref<Object> target, float duration,
                           std::function<std::function<void(float)>()> begin) {
    auto state = std::make_shared<TweenState>();
    // An empty weak_ptr also reports itself expired. This flag tells a tween made without a
    // target, which must keep running, from one whose target has died.
    state->hasTarget = target.Raw() != nullptr;
    state->target = target.Raw();
    state->targetAlive = target.Token();
    // A negative duration becomes 0, which jumps to the end on the tick that starts the tween.
    state->duration = std::max(duration, 0.0f);
    state->begin = std::move(begin);
    return Add(std::move(state));
}

void TweenManager::Tick(float deltaTime, float unscaledDeltaTime) {
    // Tweens made during this tick wait for the next one.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, because a callback may create a tween and make the list
        // reallocate while this one is being stepped.
        const std::shared_ptr<TweenState> state = tweens_[i];
        TweenState& s = *state;
        if (s.Finished()) continue;
        // Checked before begin and apply, as the begin functions below dereference their target
        // without a test.
        if (s.TargetGone()) {
            s.killed = true;
            continue;
        }
        float dt = s.unscaled ? unscaledDeltaTime : deltaTime;
        if (!s.started) {
            if (s.delay > 0) {
                s.delay -= dt;
                if (s.delay > 0) continue;
                // With a delay of 0.1 left and a frame of 0.25, delay becomes -0.15 and the tween
                // starts 0.15 in, so no time is lost.
                dt = -s.delay;  // the part of this frame after the delay
            } else {
                dt = 0;
            }
            s.started = true;
            s.elapsed = dt;
            Guarded("tween start", [&] { s.apply = s.begin(); });
            // Without an apply function there is nothing to step, so the tween ends without its
            // completion callbacks.
            if (!s.apply) {
                s.killed = true;
                continue;
            }
        } else {
            s.elapsed += dt;
        }
        bool finishedLoop = false;
        // Takes off one whole duration per loop, so a long frame can pass several. With duration
        // 1, 2 Yoyo loops and elapsed 1.2, one loop is counted and 0.2 remains; the reversed pass
        // then evaluates the curve at 0.8. Negative loops never finish here, and 0 behaves like 1.
        while (s.duration > 0 && s.elapsed >= s.duration && !finishedLoop) {
            if (s.loops >= 0 && s.loopsDone + 1 >= s.loops) {
                finishedLoop = true;
                break;
            }
            s.elapsed -= s.duration;
            ++s.loopsDone;
        }
        // A zero duration finishes at once whatever the loop count, which also keeps the division
        // below from being reached.
        if (s.duration <= 0) finishedLoop = s.started;
        const bool reversed = s.loopType == LoopType::Yoyo && s.loopsDone % 2 == 1;
        const float raw = finishedLoop ? 1.0f : std::clamp(s.elapsed / s.duration, 0.0f, 1.0f);
        const float progress = Evaluate(s.ease, reversed ? 1 - raw : raw);
        Guarded("tween step", [&] { s.apply(progress); });
        if (finishedLoop) {
            // Set before the callbacks, so they see the tween as complete and a Kill from inside
            // one does nothing.
            s.complete = true;
            for (auto& callback : s.onComplete) Guarded("tween completion", callback);
        }
    }
    // Erasing only after the loop keeps the indices valid when a callback kills other tweens.
    std::erase_if(tweens_, [](const auto& s) { return s->Finished(); });
}

Tween TweenManager::Float(Ref<Object> target, std::function<float()> get, std::function<void(float)> set,
                          float to, float duration) {
    return Create(target, duration, [get = std::move(get), set = std::move(set), to]() {
        const float from = get();
        // Progress is not clamped, so Back and Elastic can carry the value past either end.
        return std::function<void(float)>([set, from, to](float p) { set(from + (to - from) * p); });
    });
}

Tween TweenManager::ColorTo(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set,
                            Color to, float duration) {
    return Create(target, duration, [get = std::move(get), set = std::move(set), to]() {
        const Color from = get();
        return std::function<void(float)>([set, from, to](float p) { set(Color::Lerp(from, to, p)); });
    });
}

namespace {
// Applies through the object's handle, so a step never touches a dead object.
template <class F>
std::function<void(float)> OnTransform(Ref<GameObject> object, F step) {
    return [object, step](float p) {
        if (GameObject* o = object.Get()) step(o->GetTransform(), p);
    };
}
}  // namespace

Tween TweenManager::Move(GameObject& object, Vec2 to, float duration) {
    Ref<GameObject> ref(object);
    return Create(ref, duration, [ref, to]() {
        // World position, where MoveLocal below works relative to the parent.
        const Vec2 from = ref->GetTransform().Position();
        return OnTransform(ref, [from, to](Transform& t, float p) { t.SetPosition(Vec2::Lerp(from, to, p)); });
    });
}

Tween TweenManager::MoveLocal(GameObject& object, Vec2 to, float duration) {
    Ref<GameObject> ref(object);
    return Create(ref, duration, [ref, to]() {
        const Vec2 from = ref->GetTransform().LocalPosition();
        return OnTransform(ref, [from, to](Transform& t, float p) { t.SetLocalPosition(Vec2::Lerp(from, to, p)); });
    });
}

Tween TweenManager::MoveLocalY(GameObject& object, float to, float duration) {
    Ref<GameObject> ref(object);
    return Create(ref, duration, [ref, to]() {
        const float from = ref->GetTransform().LocalPosition().y;
        return OnTransform(ref, [from, to](Transform& t, float p) {
            // x is read afresh at each step, so something else can move the object sideways
            // meanwhile.
            t.SetLocalPosition({t.LocalPosition().x, from + (to - from) * p});
        });
    });
}

Tween TweenManager::Path(GameObject& object, std::vector<Vec2> points, float duration, PathType type) {
    Ref<GameObject> ref(object);
    return Create(ref, duration, [ref, points = std::move(points), type]() {
        // The route sets out from the object's position at the start. A single point therefore
        // gives a straight line, and an empty list leaves the object where it is.
        std::vector<Vec2> route{ref->GetTransform().Position()};
        route.insert(route.end(), points.begin(), points.end());
        if (type == PathType::CatmullRom) route = CatmullRom(route);
        return OnTransform(ref, [route](Transform& t, float p) { t.SetPosition(AlongPolyline(route, p)); });
    });
}

Tween TweenManager::Scale(GameObject& object, Vec2 to, float duration) {
    Ref<GameObject> ref(object);
    return Create(ref, duration, [ref, to]() {
        const Vec2 from = ref->GetTransform().LocalScale();
        return OnTransform(ref, [from, to](Transform& t, float p) { t.SetLocalScale(Vec2::Lerp(from, to, p)); });
    });
}

Tween TweenManager::Rotate(GameObject& object, float toDegrees, float duration, RotateMode mode) {
    Ref<GameObject> ref(object);
    return Create(ref, duration, [ref, toDegrees, mode]() {
        const float from = ref->GetTransform().LocalRotation();
        float to = toDegrees;
        if (mode == RotateMode::Shortest) {
            // fmod keeps the sign, so the result lies between -360 and 360 and one correction is
            // enough. From 350 to 10 the difference is -340, which becomes 20, and the rotation
            // runs up to 370 instead of back through the circle.
            float turn = std::fmod(toDegrees - from, 360.0f);
            if (turn > 180) turn -= 360;
            if (turn < -180) turn += 360;
            to = from + turn;
        }
        return OnTransform(ref, [from, to](Transform& t, float p) { t.SetLocalRotation(from + (to - from) * p); });
    });
}

// The offsets a shake passes through: each swing goes roughly opposite the
// last one, spread by the randomness, shrinking to nothing when fading out.
std::vector<Vec2> TweenManager::ShakePoints(float duration, const ShakeSettings& settings, bool oneAxis) {
    // At least two swings, however short the shake. Vibrato 10 over 0.5 seconds gives 5, and with
    // strength 1 and fading they measure 1, 0.8, 0.6, 0.4 and 0.2.
    const int swings = std::max(2, static_cast<int>(settings.vibrato * duration));
    std::vector<Vec2> points;
    float angle = random_.NextFloat() * 360;
    for (int i = 0; i < swings; ++i) {
        const float strength =
            settings.fadeOut ? settings.strength * (1 - static_cast<float>(i) / swings) : settings.strength;
        if (i > 0)
            angle = angle - 180 + (random_.NextFloat() * 2 - 1) * settings.randomness;
        // The qualifier is needed because the member function Rotate hides the free one.
        const Vec2 offset = engine::Rotate(Vec2{strength, 0}, angle);
        // On one axis the sign alternates and the angle goes unused: 1, -0.8, 0.6 and so on.
        points.push_back(oneAxis ? Vec2{i % 2 == 0 ? strength : -strength, 0} : offset);
    }
    // The closing zero brings the object back to where it started, with or without fading.
    points.push_back({0, 0});
    return points;
}

Tween TweenManager::ShakePosition(GameObject& object, float duration, ShakeSettings settings) {
    Ref<GameObject> ref(object);
    // The offsets are drawn on creation, not at the start, so the order in which shakes are made
    // decides their random numbers.
    auto offsets = ShakePoints(duration, settings, false);
    return Create(ref, duration, [ref, offsets]() {
        const Vec2 origin = ref->GetTransform().LocalPosition();
        std::vector<Vec2> route{origin};
        for (Vec2 o : offsets) route.push_back(origin + o);
        // Constant speed along the route gives wide swings more time than narrow ones. Linear
        // easing replaces the default OutQuad, which would slow the shake towards its end.
        return OnTransform(ref, [route](Transform& t, float p) { t.SetLocalPosition(AlongPolyline(route, p)); });
    }).SetEase(Ease::Linear);
}

Tween TweenManager::ShakeRotation(GameObject& object, float duration, ShakeSettings settings) {
    Ref<GameObject> ref(object);
    auto offsets = ShakePoints(duration, settings, true);
    return Create(ref, duration, [ref, offsets]() {
        const float origin = ref->GetTransform().LocalRotation();
        // The angle travels in x with y at 0, so the polyline code serves for degrees as well.
        std::vector<Vec2> route{{origin, 0}};
        for (Vec2 o : offsets) route.push_back({origin + o.x, 0});
        return OnTransform(ref, [route](Transform& t, float p) { t.SetLocalRotation(AlongPolyline(route, p).x); });
    }).SetEase(Ease::Linear);
}

int TweenManager::Kill(const Object& target, bool complete) {
    int killed = 0;
    for (const auto& state : tweens_) {
        // Tweens made without a target hold a null pointer and never match. Finished ones can
        // linger until the tick ends and must not be counted.
        if (state->target != &target || state->Finished()) continue;
        Tween(state).Kill(complete);
        ++killed;
    }
    return killed;
}

// Counts rather than taking the list's size, since ended tweens stay listed until the next tick
// clears them.
int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->Finished(); }));
}

}  // namespace engine
