/*
 * Offers vibration feedback by kind or by explicit length, with a stored on/off switch that tells
 * listeners when it changes.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/events/EventEx.h"

namespace Zentri {

enum class NotificationFeedback { Success, Warning, Error };
// The order is also the index into the table of durations, so a new or moved entry needs the table
// to follow.
enum class ImpactFeedback { Light, Medium, Heavy };

// The device's vibrator, behind the framework's own switch.
class HapticManager {
public:
    static constexpr char PREFS_KEY_VIBRATION[] = "PREFS_KEY_VIBRATION";

    static inline EventEx::Type<bool> onVibration;

    static bool isVibrationOn();
    static void SetVibrationOn(bool on);

    // These three heed the switch.
    static void Impact(ImpactFeedback feedback);
    static void Notification(NotificationFeedback feedback);
    static void Selection();

    // Both overloads ignore the switch.
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static bool IsSupport();
    static void Cancel();
};

}  // namespace Zentri
