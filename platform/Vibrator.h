#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

// Each call ends the vibration before it. A device without a motor ignores them all.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual bool HasVibrator() const = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // Milliseconds of rest and of vibration in turn. After the last it goes on from the index `repeat`, unless that
    // is -1.
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

}  // namespace Platform
