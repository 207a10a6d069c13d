#pragma once

#include "engine/audio/AudioSource.h"
#include "game/battle/sound/SoundId.h"

namespace Tessary {

// Plays a numbered sound when its object becomes active. The times are game seconds.
class PlaySoundObjectBase : public Engine::Component {
public:
    SoundId ID = SoundId::None;
    bool AutoPlay = true;
    float Delay = 0;
    bool LifeCheck = false;  // stops the sound after LifeTime
    float LifeTime = 0;
    float Volume = 1;
    bool VolumeDown = false;  // fades it out over LifeTime
    float VolumeDownDelay = 0;
    bool Loop = false;
    bool StopOnDisable = false;

    void Describe(Engine::Description& d) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    // Null when it holds none.
    virtual Engine::AudioSource* PlayAudioSource() const = 0;
    virtual void Stop();

protected:
    virtual Engine::Routine CoPlay() = 0;
    void StartLifeCheck();

private:
    Engine::Routine CoLifeCheck();
    Engine::Routine CoVolumeDown(float length);

    bool m_IsStarted = false;
};

// Plays on a channel of the SoundManager, so the sound may outlast the object.
class PlaySoundObject : public PlaySoundObjectBase {
public:
    enum class SoundKind { SFX, BGM };

    SoundKind Kind = SoundKind::SFX;
    float NoOverlapTime = 0.05f;

    void Describe(Engine::Description& d) override;

    void Play() { StartRoutine(CoPlay()); }
    void Stop() override;
    Engine::AudioSource* PlayAudioSource() const override;

private:
    Engine::Routine CoPlay() override;

    Engine::Handle<Engine::AudioSource> m_Channel;
    const Engine::AudioClip* m_Clip = nullptr;
};

// Plays on a source of its own: the one given, or else the one on its object.
class PlaySoundObject_Self : public PlaySoundObjectBase {
public:
    void Describe(Engine::Description& d) override;
    void OnCreate() override;

    Engine::AudioSource* PlayAudioSource() const override { return m_Source.Get(); }

private:
    Engine::Routine CoPlay() override;

    Engine::Handle<Engine::AudioSource> m_Source;
};

}  // namespace Tessary
