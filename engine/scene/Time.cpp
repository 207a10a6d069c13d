/*
 * Moves the game and real clocks once a frame and cuts game time into steps of 0.02 seconds. After
 * BeginFrame, BeginStep returns true once for each step that game time has reached, and then
 * false.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/Math.h"

namespace Engine {
namespace {

constexpr double PreciseStepLength = 0.02;
// A stall slows the game down rather than making it catch up with a burst of steps.
constexpr double LongestFrame = 0.1;

// Multiplied from the count, since a running sum would gather rounding errors.
double TimeOfStep(long long step) {
    return static_cast<double>(step) * PreciseStepLength;
}

}  // namespace

double Time::PreciseNow() {
    return s_InStep ? TimeOfStep(s_StepCount) : s_Now;
}

float Time::StepFraction() {
    return Clamp01(static_cast<float>((s_Now - TimeOfStep(s_StepCount)) / PreciseStepLength));
}

void Time::BeginFrame(double realSeconds) {
    // Capped before scaling: a stall of 0.5 seconds at scale 2 adds 0.2 to game time.
    const double delta = std::min(realSeconds, LongestFrame) * s_Scale;
    s_Now += delta;
    s_Delta = static_cast<float>(delta);
    s_RealNow += realSeconds;
    s_RealDelta = static_cast<float>(realSeconds);
    ++s_FrameCount;
}

bool Time::BeginStep() {
    // The small allowance keeps rounding from delaying a step by a frame.
    s_InStep = s_Scale > 0 && TimeOfStep(s_StepCount + 1) <= s_Now + 1e-9;
    if (s_InStep) ++s_StepCount;
    return s_InStep;
}

void Time::Reset() {
    s_Now = s_RealNow = 0;
    s_Delta = s_RealDelta = 0;
    s_FrameCount = s_StepCount = 0;
    s_Scale = 1;
}

}  // namespace Engine
