/*
 * Plays vibrations of fixed length through the device's vibrator and stores the player's switch in
 * the preferences. The three feedback calls check the switch first, then use the plain Vibrate.
 * Calling either Vibrate directly passes the request on even with the switch off.
 */
#include "framework/services/device/HapticManager.h"

#include "engine/scene/Application.h"
#include "platform/Preferences.h"
#include "platform/Vibrator.h"

namespace Zentri {
namespace {

constexpr std::int64_t ImpactMilliseconds[] = {50, 100, 200};
constexpr std::int64_t NotificationMilliseconds = 1000;
constexpr std::int64_t SelectionMilliseconds = 100;

}  // namespace

bool HapticManager::isVibrationOn() {
    // Nothing stored reads as 1, so vibration starts out on.
    return Engine::Device().preferences->GetInt(PREFS_KEY_VIBRATION, 1) > 0;
}

void HapticManager::SetVibrationOn(bool on) {
    // An unchanged switch writes nothing and raises no event.
    if (isVibrationOn() == on) return;
    Engine::Device().preferences->SetInt(PREFS_KEY_VIBRATION, on ? 1 : 0);
    onVibration.Call(on);
}

void HapticManager::Impact(ImpactFeedback feedback) {
    const auto index = static_cast<std::size_t>(feedback);
    // Medium is index 1 and plays 100 ms; a value cast from outside the enum plays nothing.
    if (isVibrationOn() && index < std::size(ImpactMilliseconds)) Vibrate(ImpactMilliseconds[index]);
}

void HapticManager::Notification(NotificationFeedback) {
    if (isVibrationOn()) Vibrate(NotificationMilliseconds);
}

void HapticManager::Selection() {
    if (isVibrationOn()) Vibrate(SelectionMilliseconds);
}

void HapticManager::Vibrate(std::int64_t milliseconds) {
    Engine::Device().vibrator->Vibrate(milliseconds);
}

void HapticManager::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    Engine::Device().vibrator->Vibrate(pattern, repeat);
}

bool HapticManager::IsSupport() {
    return Engine::Device().vibrator->HasVibrator();
}

void HapticManager::Cancel() {
    Engine::Device().vibrator->Cancel();
}

}  // namespace Zentri
