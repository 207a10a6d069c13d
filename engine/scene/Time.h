#pragma once

namespace Engine {

// The clocks, in seconds since the start. They move only between frames, so a run can be replayed.
class Time {
public:
    static constexpr float StepLength = 0.02f;

    // Game time, which the time scale slows and stops. Inside a physics step these are the step's time and length.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow();
    static float Delta() { return s_InStep ? StepLength : s_Delta; }

    static float RealNow() { return static_cast<float>(s_RealNow); }
    static double PreciseRealNow() { return s_RealNow; }
    static float RealDelta() { return s_RealDelta; }

    static float Scale() { return s_Scale; }
    // A negative scale counts as 0.
    static void SetScale(float scale) { s_Scale = scale > 0 ? scale : 0; }

    static long long FrameCount() { return s_FrameCount; }
    static long long StepCount() { return s_StepCount; }
    static bool IsInPhysicsStep() { return s_InStep; }
    // How far game time has gone from the last physics step towards the next, from 0 to 1.
    static float StepFraction();

private:
    friend class Application;

    static void BeginFrame(double realSeconds);
    // Real time that passed while no frames ran.
    static void Skip(double realSeconds) { s_RealNow += realSeconds; }
    // False when no step is due.
    static bool BeginStep();
    static void EndStep() { s_InStep = false; }
    static void Reset();

    static inline double s_Now = 0;
    static inline double s_RealNow = 0;
    static inline float s_Delta = 0;
    static inline float s_RealDelta = 0;
    static inline float s_Scale = 1;
    static inline long long s_FrameCount = 0;
    static inline long long s_StepCount = 0;
    static inline bool s_InStep = false;
};

}  // namespace Engine
