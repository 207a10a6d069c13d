#pragma once

#include "framework/interface/sound/SoundObjectGroup.h"

namespace Zentri {

// Plays on the one audio source of its object, which is disabled while the switch is off.
class SoundObject : public SoundObjectBase {
    using Clip = Engine::AudioClip;
    using Group = SoundObjectGroup;

public:
    const Clip* clip() const { return Source().Clip(); }
    bool isPlaying() const { return Source().IsPlaying(); }
    float volume() const { return Source().Volume(); }
    void SetVolume(float volume) { Source().SetVolume(volume); }
    float pitch() const { return Source().Pitch(); }
    void SetPitch(float pitch) { Source().SetPitch(pitch); }
    bool active() const { return Source().IsEnabled(); }
    void SetActive(bool active) { Source().SetEnabled(active); }

    // Over whatever is playing. These four skip a missing clip.
    void PlayOnce(const Clip* audioClip) { Group::PlayOnce(&Source(), audioClip); }
    void PlayOnce(const Clip* audioClip, float fVolume) { Group::PlayOnce(&Source(), audioClip, fVolume); }
    void PlayLoop(const Clip* audioClip) { Group::PlayLoop(&Source(), audioClip); }
    void PlayLoop(const Clip* audioClip, float fVolume) { Group::PlayLoop(&Source(), audioClip, fVolume); }
    void PlayDelayed(const Clip* audioClip, float argDelay);
    void Play() { Source().Play(); }
    void Stop() { Group::Stop(&Source()); }
    void Pause() { Source().Pause(); }
    void UnPause() { Source().Resume(); }

    // Looping music starts again when it is switched on.
    void OnToggleSound(bool bOn) override;

    void Describe(Engine::Description& d) override;
    void Validate() const override;

private:
    // Found on first use, which may come before this object has been created.
    Engine::AudioSource& Source() const;

    mutable Engine::Handle<Engine::AudioSource> m_audioSource;
};

}  // namespace Zentri
