#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/Vibrator.h"

namespace Platform {

// Vibrates with a rumble motor, such as a game pad's. A pattern is timed on a thread of its own.
class RumbleVibrator final : public Vibrator {
public:
    // Runs the motor for that long, without waiting for it. Zero stops it.
    using Motor = std::function<void(std::chrono::milliseconds)>;

    // The first haptic device that can rumble, or an empty function.
    static Motor FindMotor();

    explicit RumbleVibrator(Motor motor) : m_Motor(std::move(motor)) {}

    bool HasVibrator() const override { return static_cast<bool>(m_Motor); }
    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void Cancel() override { Vibrate(0); }

private:
    void Play(const std::stop_token& stop, const std::vector<std::int64_t>& pattern, std::size_t repeat) const;

    Motor m_Motor;
    std::jthread m_Pattern;
};

}  // namespace Platform
