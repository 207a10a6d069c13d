/*
 * Keeps a list of playbacks that move with the real-time clock, and makes the device's voices
 * follow them. Advance stores each position as of m_AdvancedAt, and Position works out the present
 * one from there with the current pitch, loop and pause state. Voices are started and adjusted in
 * UpdateVoices, at each late frame and when the application pauses or resumes.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float LowestPitch = 0.1f;
constexpr float HighestPitch = 4;
// The device runs a little behind the clock, so a voice is kept this long after its clip has ended.
constexpr double RingOutSeconds = 0.25;

}  // namespace

void AudioSource::Describe(Description& d) {
    d.Field("Clip", m_Clip);
    d.Field("Volume", m_Volume);
    d.Field("Pitch", m_Pitch);
    d.Field("Loop", m_Loop);
    d.Field("Mute", m_Mute);
    d.Field("PlayAtStart", m_PlayAtStart);
    d.Field("IgnoreListenerVolume", m_IgnoreListenerVolume);
}

void AudioSource::Validate() const {
    Require(m_Volume >= 0 && m_Volume <= 1, "Volume must be from 0 to 1");
    Require(m_Pitch >= LowestPitch && m_Pitch <= HighestPitch, "Pitch must be from 0.1 to 4");
}

void AudioSource::OnEnable() {
    if (m_PlayAtStart) Play();
}

void AudioSource::OnLateFrame() {
    Advance();
    UpdateVoices();
}

void AudioSource::OnApplicationPause(bool paused) {
    // Comes before the flag changes, so that time up to a pause counts and time spent in it does
    // not.
    Advance();
    m_Suspended = paused;
    UpdateVoices();
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (std::exchange(m_Clip, clip) != clip) EndClip();
}

void AudioSource::SetPitch(float pitch) {
    Advance();
    // Written so that a NaN ends up as LowestPitch.
    m_Pitch = pitch > LowestPitch ? std::min(pitch, HighestPitch) : LowestPitch;
}

void AudioSource::SetLoop(bool loop) {
    Advance();
    m_Loop = loop;
}

void AudioSource::PlayDelayed(float realSeconds) {
    EndClip();
    Begin({.clip = m_Clip, .delay = realSeconds > 0 ? realSeconds : 0});
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volume) {
    Begin({.clip = clip, .oneShot = true, .volume = Clamp01(volume)});
}

bool AudioSource::IsPlaying() const {
    // Asks HasEnded and not the `ended` flag, which is only as fresh as the last Advance.
    return std::ranges::any_of(m_Playbacks,
                               [this](const Playback& playback) { return !playback.paused && !HasEnded(playback); });
}

float AudioSource::PlayTime() const {
    for (const Playback& playback : m_Playbacks) {
        if (!playback.oneShot && !HasEnded(playback)) return static_cast<float>(Position(playback));
    }
    return 0;
}

void AudioSource::Begin(Playback playback) {
    if (!playback.clip || !IsEnabled() || !Owner().IsActiveInHierarchy()) return;
    // All playbacks share m_AdvancedAt. Without this the new one would be credited with the time
    // since the last Advance.
    Advance();
    m_Playbacks.push_back(std::move(playback));
}

void AudioSource::EndClip() {
    std::erase_if(m_Playbacks, [](const Playback& playback) { return !playback.oneShot; });
}

void AudioSource::SetPaused(bool paused) {
    Advance();
    // An ended playback is left unpaused, as its position must run on for Advance to drop it.
    for (Playback& playback : m_Playbacks) playback.paused = paused && !playback.ended;
}

bool AudioSource::HasEnded(const Playback& playback) const {
    return Position(playback) >= playback.clip->Length();
}

double AudioSource::Elapsed(const Playback& playback) const {
    return playback.paused || m_Suspended ? 0 : Time::PreciseRealNow() - m_AdvancedAt;
}

double AudioSource::Position(const Playback& playback) const {
    // With a delay of 0.5, 0.75 seconds elapsed and a pitch of 2, the position moves by 0.25 * 2 =
    // 0.5.
    const double position = playback.position + std::max(Elapsed(playback) - playback.delay, 0.0) * m_Pitch;
    return Loops(playback) ? std::fmod(position, playback.clip->Length()) : position;
}

void AudioSource::Advance() {
    for (Playback& playback : m_Playbacks) {
        // Position and Elapsed read the old delay and the old m_AdvancedAt, so the position is
        // stored first, then the delay, and the clock after the loop. Once `ended` is set, Loops
        // is false, so a later SetLoop(true) does not revive a clip that is ringing out.
        playback.position = Position(playback);
        playback.delay = std::max(playback.delay - Elapsed(playback), 0.0);
        playback.ended = playback.position >= playback.clip->Length();
    }
    m_AdvancedAt = Time::PreciseRealNow();
    std::erase_if(m_Playbacks, [](const Playback& playback) {
        return playback.position >= playback.clip->Length() + RingOutSeconds;
    });
}

void AudioSource::UpdateVoices() {
    // Muting only silences: the playbacks keep moving.
    const float gain = m_Mute ? 0 : m_Volume * (m_IgnoreListenerVolume ? 1 : AudioListener::Volume());
    for (Playback& playback : m_Playbacks) {
        const Platform::AudioVoice::Settings settings{gain * playback.volume, m_Pitch, Loops(playback),
                                                      playback.paused || m_Suspended};
        if (playback.voice) {
            playback.voice->Adjust(settings);
        } else if (!settings.paused && !playback.ended && playback.delay == 0) {
            // While the buffer is null, this is tried again at the next update.
            if (Platform::AudioBuffer* buffer = playback.clip->Buffer()) playback.voice = buffer->Play(settings);
        }
    }
}

}  // namespace Engine
