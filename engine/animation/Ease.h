#pragma once

namespace Engine {

// How a change is spread over its time. `In` starts gently and `Out` ends gently. `Step` jumps at the very end, and
// `Back` and `Elastic` overshoot.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
};

// The share of the change that is made after the share `t` of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

}  // namespace Engine
