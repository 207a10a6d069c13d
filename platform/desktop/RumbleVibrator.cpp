/*
 * Plays vibrations on an SDL haptic device through a motor function, with patterns timed on a
 * background thread. Both ways to vibrate first end the running pattern, so an old one never
 * drives the motor alongside a new one.
 */
#include "platform/desktop/RumbleVibrator.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace Platform {
namespace {

constexpr float Strength = 0.7f;
constexpr std::int64_t LongestMilliseconds = 60'000;

// Bounds both ends: -5 becomes 0 and 90,000 becomes 60,000, so the later cast to Uint32 cannot
// wrap.
std::chrono::milliseconds Bounded(std::int64_t milliseconds) {
    return std::chrono::milliseconds(std::clamp<std::int64_t>(milliseconds, 0, LongestMilliseconds));
}

void CloseHaptic(SDL_Haptic* haptic) {
    SDL_HapticClose(haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

}  // namespace

RumbleVibrator::Motor RumbleVibrator::FindMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return {};
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* opened = SDL_HapticOpen(i);
        if (!opened) continue;
        if (SDL_HapticRumbleInit(opened) == 0) {
            // std::function copies its callable, so the copies share the device, and the last one
            // to go closes it and releases the subsystem.
            return [haptic = std::shared_ptr<SDL_Haptic>(opened, CloseHaptic)](std::chrono::milliseconds length) {
                SDL_HapticRumbleStop(haptic.get());
                if (length.count() > 0) SDL_HapticRumblePlay(haptic.get(), Strength, Uint32(length.count()));
            };
        }
        SDL_HapticClose(opened);
    }
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return {};
}

void RumbleVibrator::Vibrate(std::int64_t milliseconds) {
    // Assigning over a running jthread requests its stop and joins it, so the old pattern makes no
    // motor call after this line.
    m_Pattern = {};
    if (m_Motor) m_Motor(Bounded(milliseconds));
}

void RumbleVibrator::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    Cancel();
    if (!m_Motor) return;
    // A negative repeat becomes the pattern's size, which ends the loop in Play after one pass.
    const std::size_t from = repeat < 0 ? pattern.size() : static_cast<std::size_t>(repeat);
    m_Pattern = std::jthread([this, pattern, from](const std::stop_token& stop) { Play(stop, pattern, from); });
}

void RumbleVibrator::Play(const std::stop_token& stop, const std::vector<std::int64_t>& pattern,
                          std::size_t repeat) const {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any sleep;
    // Even entries are pauses and odd ones are runs: {0, 200, 100, 300} with repeat 2 runs 200
    // once, then pauses 100 and runs 300 until stopped.
    for (std::size_t i = 0; i < pattern.size() && !stop.stop_requested(); i = i + 1 < pattern.size() ? i + 1 : repeat) {
        const std::chrono::milliseconds length = Bounded(pattern[i]);
        if (i % 2 == 1) m_Motor(length);
        // A repeated pattern of no length must not spin.
        sleep.wait_for(lock, stop, std::max(length, std::chrono::milliseconds(1)), [] { return false; });
    }
}

}  // namespace Platform
