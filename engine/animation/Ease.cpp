/*
 * Turns a share of time into a share of change. Each curve is written once, in the form that
 * starts gently, and Out and InOut mirror it for the other forms.
 */
#include "engine/animation/Ease.h"

#include <cmath>

#include "engine/scene/Math.h"

namespace Engine {
namespace {

// Each curve in its `In` form.
using Curve = float(float);

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float pull = 1.70158f;  // overshoots by a tenth
    return t * t * ((pull + 1) * t - pull);
}

float Elastic(float t) {
    constexpr float period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * Pi / period);
}

float Out(Curve curve, float t) {
    return 1 - curve(1 - t);
}

// Two half-size copies of the curve meet at 0.5, the second one mirrored. With Quad, 0.75 gives 1
// - 0.5 * 0.5 / 2 = 0.875.
float InOut(Curve curve, float t) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are answered here because a curve may miss them: Elastic gives about -0.0005 at 0,
    // so OutElastic would otherwise end slightly above 1.
    if (!(t > 0 && t < 1)) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::Step: return 0;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
    }
    return t;
}

}  // namespace Engine
