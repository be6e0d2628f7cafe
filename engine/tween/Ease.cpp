/*
 * Maps progress to an eased value without keeping any state. Evaluate clamps `t`, then builds the
 * curves from "in" shapes: `out` flips a shape on both axes and InOut joins two half-size copies.
 * Bounce starts from its "out" form instead, and InOutBack has its own formula. Back and elastic
 * curves leave the 0 to 1 range on the way.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Math.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float OutBounce(float t) {
    // Four parabolas that meet at 1, which relies on n = d * d: at t = 1 / d the first gives 1,
    // and the second gives 0.25 + 0.75.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out curves mirror their "in" half.
template <class In>
float InOut(float t, In in) {
    // With a square, 0.25 gives 0.5 * 0.5 / 2 = 0.125 and 0.75 gives 0.875. The halves join at 0.5
    // because each shape ends at 1.
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Also keeps the square root in `circ` from going negative.
    t = std::clamp(t, 0.0f, 1.0f);
    const auto power = [](float p) { return [p](float x) { return std::pow(x, p); }; };
    const auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    // The power alone would start at 2^-10, about 0.001, rather than 0.
    const auto expo = [](float x) { return x == 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
    const auto circ = [](float x) { return 1 - std::sqrt(1 - x * x); };
    // Dips below zero first: 0.5 gives about -0.088.
    const auto back = [](float x) { return (kBack + 1) * x * x * x - kBack * x * x; };
    const auto elastic = [](float x) {
        // The ends are returned exactly, as the formula is slightly off zero at the start.
        if (x == 0 || x == 1) return x;
        return -std::pow(2.0f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * (2 * kPi / 3));
    };
    const auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
    // With a square, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    const auto out = [t](auto in) { return 1 - in(1 - t); };

    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return out(sine);
        case Ease::InOutSine: return InOut(t, sine);
        case Ease::InQuad: return power(2)(t);
        case Ease::OutQuad: return out(power(2));
        case Ease::InOutQuad: return InOut(t, power(2));
        case Ease::InCubic: return power(3)(t);
        case Ease::OutCubic: return out(power(3));
        case Ease::InOutCubic: return InOut(t, power(3));
        case Ease::InQuart: return power(4)(t);
        case Ease::OutQuart: return out(power(4));
        case Ease::InOutQuart: return InOut(t, power(4));
        case Ease::InQuint: return power(5)(t);
        case Ease::OutQuint: return out(power(5));
        case Ease::InOutQuint: return InOut(t, power(5));
        case Ease::InExpo: return t == 1 ? 1.0f : expo(t);
        case Ease::OutExpo: return t == 0 ? 0.0f : out(expo);
        case Ease::InOutExpo: return t == 0 || t == 1 ? t : InOut(t, expo);
        case Ease::InCirc: return circ(t);
        case Ease::OutCirc: return out(circ);
        case Ease::InOutCirc: return InOut(t, circ);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return out(back);
        case Ease::InOutBack: {
            // Uses the larger `kBackInOut`, so InOut with `back` would give a different curve.
            // Both branches reach 0.5 at the middle.
            const float x = t * 2;
            return t < 0.5f ? (x * x * ((kBackInOut + 1) * x - kBackInOut)) / 2
                            : ((x - 2) * (x - 2) * ((kBackInOut + 1) * (x - 2) + kBackInOut) + 2) / 2;
        }
        case Ease::InElastic: return elastic(t);
        case Ease::OutElastic: return out(elastic);
        case Ease::InOutElastic: return InOut(t, elastic);
        case Ease::InBounce: return bounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, bounce);
    }
    // A value outside the enumerators eases linearly.
    return t;
}

}  // namespace engine
