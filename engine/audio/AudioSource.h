#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "platform/AudioOutput.h"

namespace Engine {

// The volume of every source that does not ignore it, from 0 to 1.
class AudioListener {
public:
    static float Volume() { return s_Volume; }
    static void SetVolume(float volume) { s_Volume = Clamp01(volume); }

private:
    static inline float s_Volume = 1;
};

// Plays its clip, and any number of one-shots over it. What is playing follows the engine's real-time clock and never
// the device, so a run is the same with and without a loudspeaker. A disabled source stops and starts nothing.
class AudioSource : public Component {
public:
    void Describe(Description& d) override;
    void Validate() const override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;

    const AudioClip* Clip() const { return m_Clip; }
    // A different clip, or none, ends the one that is playing. One-shots go on.
    void SetClip(const AudioClip* clip);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = Clamp01(volume); }
    // The speed, from 0.1 to 4.
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    // Plays whenever the source is enabled.
    bool PlayAtStart() const { return m_PlayAtStart; }
    void SetPlayAtStart(bool play) { m_PlayAtStart = play; }
    bool IgnoreListenerVolume() const { return m_IgnoreListenerVolume; }
    void SetIgnoreListenerVolume(bool ignore) { m_IgnoreListenerVolume = ignore; }

    // From the beginning.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float realSeconds);
    // Never loops. `volume` multiplies the source's own.
    void PlayOneShot(const AudioClip* clip, float volume = 1);
    // These three include the one-shots.
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    void Stop() { m_Playbacks.clear(); }

    // True during a delay and for one-shots, and false while paused.
    bool IsPlaying() const;
    // Seconds into the clip, and 0 when it is not under way.
    float PlayTime() const;

private:
    struct Playback {
        const AudioClip* clip = nullptr;
        bool oneShot = false;
        float volume = 1;
        double delay = 0;
        double position = 0;  // as of m_AdvancedAt
        bool paused = false;
        bool ended = false;
        std::unique_ptr<Platform::AudioVoice> voice;
    };

    void Begin(Playback playback);
    void EndClip();
    void SetPaused(bool paused);
    bool Loops(const Playback& playback) const { return m_Loop && !playback.oneShot && !playback.ended; }
    bool HasEnded(const Playback& playback) const;
    double Elapsed(const Playback& playback) const;
    double Position(const Playback& playback) const;
    // Brings the playbacks up to the clock. Due before any change to how they move.
    void Advance();
    void UpdateVoices();

    const AudioClip* m_Clip = nullptr;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_PlayAtStart = false;
    bool m_IgnoreListenerVolume = false;

    std::vector<Playback> m_Playbacks;
    double m_AdvancedAt = 0;
    bool m_Suspended = false;
};

}  // namespace Engine
