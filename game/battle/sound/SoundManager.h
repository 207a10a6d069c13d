#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/core/components/SceneSingleton.h"
#include "game/battle/sound/SoundId.h"

namespace Tessary {

// Plays the game's sounds by number: one channel for music, ten for effects and one for the interface.
class SoundManager : public Zentri::SceneSingleton<SoundManager> {
public:
    struct AudioClipInfo {
        SoundId ID = SoundId::None;
        const Engine::AudioClip* Clip = nullptr;

        void Describe(Engine::Description& d);
    };

    // An effect channel, and what was last started on it.
    struct AudioSourceInfo {
        Engine::Handle<Engine::AudioSource> Source;
        SoundId AudioClipID = SoundId::None;
        std::string AudioName;
        float StartTime = std::numeric_limits<float>::lowest();
        float NoOverLapTime = 0;
    };

    static constexpr int SFX_MAX = 10;

    std::vector<AudioClipInfo> Clips;

    void Describe(Engine::Description& d) override;
    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;

    // The channel used. Null when the sound switch is off, the number is unknown or within its overlap time, or
    // every channel is busy; `force` then takes the first channel.
    Engine::AudioSource* Play(SoundId id, float volume, bool loop, float noOverlapTime, bool force);
    void PlayOneShot(SoundId id, float volume, float NoOverLapTime);
    // Music does not ask the sound switch.
    Engine::AudioSource* PlayBGM(SoundId id);
    // For buttons and windows. It obeys the sound switch, but is heard through SetMute and across a step change.
    void PlayInterface(SoundId id);

    // While a window holds the game: stops the effects and keeps new ones silent. The music goes on.
    void SetMute(bool isMute);
    // Whether the player's sound switch is off.
    bool IsMute() const;

    const Engine::AudioClip* GetAudioClip(SoundId id) const;
    // Whether a start of `id` at that real time would fall within an earlier one's overlap time.
    bool FindAudioSourceInfo(SoundId id, float startTime) const;
    AudioSourceInfo* GetEmptyAudioSourceInfo(bool force);

    bool IsPlayBGM() const { return m_IsPlayBGM; }
    void SetIsPlayBGM(bool play);
    float BGMVolume() const { return m_BGMVolume; }
    void SetBGMVolume(float volume);
    bool IsPlaySFX() const { return m_IsPlaySFX; }
    void SetIsPlaySFX(bool play);
    float SFXVolume() const { return m_SFXVolume; }
    void SetSFXVolume(float volume);

    void MuteBGM();
    void RecoveryVolumeBGM();
    // Null before the channels are made.
    const Engine::AudioSource* BGMSource() const { return m_BGMSource.Get(); }

private:
    Engine::AudioSource& AddChannel(std::string name);
    Engine::AudioSource* StartEffect(SoundId id, float volume, bool loop, float noOverlapTime, bool force,
                                     const char* warning);
    void OnChangeStep();

    bool m_IsPlayBGM = true;
    float m_BGMVolume = 1;
    bool m_IsPlaySFX = true;
    float m_SFXVolume = 1;
    float m_OriBGMVolume = 1;
    Engine::Handle<Engine::AudioSource> m_BGMSource;
    Engine::Handle<Engine::AudioSource> m_InterfaceSource;
    std::array<AudioSourceInfo, SFX_MAX> m_AudioSourceInfos;
};

}  // namespace Tessary
