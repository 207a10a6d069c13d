/*
 * Starts a sound after an optional delay and can stop or fade it once a set life has passed. The
 * base class does the timing and reaches the sound only through PlayAudioSource, so the same code
 * serves a borrowed manager channel and a source of the object's own. OnStart or a later OnEnable
 * runs CoPlay, which calls StartLifeCheck once it has asked for the sound.
 */
#include "game/battle/sound/PlaySoundObject.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/battle/sound/SoundManager.h"

namespace Tessary {

void PlaySoundObjectBase::Describe(Engine::Description& d) {
    d.Field("ID", ID);
    d.Field("AutoPlay", AutoPlay);
    d.Field("Delay", Delay);
    d.Field("LifeCheck", LifeCheck);
    d.Field("LifeTime", LifeTime);
    d.Field("Volume", Volume);
    d.Field("VolumeDown", VolumeDown);
    d.Field("VolumeDownDelay", VolumeDownDelay);
    d.Field("Loop", Loop);
    d.Field("StopOnDisable", StopOnDisable);
    d.Handler("Stop", &PlaySoundObjectBase::Stop);
}

void PlaySoundObjectBase::OnStart() {
    m_IsStarted = true;
    if (AutoPlay) StartRoutine(CoPlay());
}

void PlaySoundObjectBase::OnEnable() {
    // An enabling that comes before OnStart leaves the play to OnStart; without m_IsStarted both
    // would start one.
    if (AutoPlay && m_IsStarted) StartRoutine(CoPlay());
}

void PlaySoundObjectBase::OnDisable() {
    if (StopOnDisable) Stop();
    StopAllRoutines();
}

void PlaySoundObjectBase::Stop() {
    if (Engine::AudioSource* source = PlayAudioSource()) {
        source->Stop();
        source->SetClip(nullptr);
    }
}

void PlaySoundObjectBase::StartLifeCheck() {
    // A refused play leaves no source, and then there is nothing to time.
    if (LifeCheck && PlayAudioSource()) StartRoutine(CoLifeCheck());
}

Engine::Routine PlaySoundObjectBase::CoLifeCheck() {
    if (LifeTime > 0) {
        // The fade starts only here, so VolumeDown needs LifeCheck and a positive LifeTime. With a
        // LifeTime of 0 the sound is stopped at once.
        if (VolumeDown) StartRoutine(CoVolumeDown(LifeTime));
        co_await Engine::Seconds(LifeTime);
    }
    Stop();
}

// The fade itself runs in real time, like the sound.
Engine::Routine PlaySoundObjectBase::CoVolumeDown(float length) {
    // The delay counts as part of the life: with LifeTime 5 and VolumeDownDelay 2 the fade gets
    // the remaining 3 seconds, and a delay of 5 or more leaves no fade.
    if (VolumeDownDelay > 0) {
        co_await Engine::Seconds(VolumeDownDelay);
        length -= VolumeDownDelay;
    }
    if (length <= 0 || !PlayAudioSource()) co_return;

    const double end = Engine::Time::PreciseRealNow() + length;
    const float startVolume = PlayAudioSource()->Volume();
    // The source is asked for anew each frame, because the channel may have gone to another sound.
    // In a fade of 3 seconds, 1.5 seconds before the end the share is 0.5 and the volume half of
    // startVolume.
    while (Engine::AudioSource* source = PlayAudioSource()) {
        const float share = static_cast<float>(end - Engine::Time::PreciseRealNow()) / length;
        source->SetVolume(Engine::Clamp01(share) * startVolume);
        if (share < 0) co_return;
        co_await Engine::NextFrame();
    }
}

void PlaySoundObject::Describe(Engine::Description& d) {
    PlaySoundObjectBase::Describe(d);
    d.Field("Kind", Kind);
    d.Field("NoOverlapTime", NoOverlapTime);
    d.Handler("Play", &PlaySoundObject::Play);
}

void PlaySoundObject::Stop() {
    // The base finds the source through m_Channel, so the channel may be let go only afterwards.
    PlaySoundObjectBase::Stop();
    m_Channel = nullptr;
}

// A channel that has since been given to another sound is no longer ours to stop or fade.
Engine::AudioSource* PlaySoundObject::PlayAudioSource() const {
    return m_Channel && m_Channel->Clip() == m_Clip ? m_Channel.Get() : nullptr;
}

Engine::Routine PlaySoundObject::CoPlay() {
    if (Delay > 0) co_await Engine::Seconds(Delay);
    SoundManager* sounds = SoundManager::instance();
    if (!sounds) co_return;

    // Music takes only the ID; Volume, Loop and NoOverlapTime apply to effects.
    m_Channel = Kind == SoundKind::BGM ? sounds->PlayBGM(ID) : sounds->Play(ID, Volume, Loop, NoOverlapTime, false);
    m_Clip = sounds->GetAudioClip(ID);
    StartLifeCheck();
}

void PlaySoundObject_Self::Describe(Engine::Description& d) {
    PlaySoundObjectBase::Describe(d);
    d.Field("PlayAudioSource", m_Source);
}

void PlaySoundObject_Self::OnCreate() {
    if (!m_Source) m_Source = Owner().GetComponent<Engine::AudioSource>();
}

Engine::Routine PlaySoundObject_Self::CoPlay() {
    // Held as a handle because the manager may be gone when the delay ends; the clip is then null
    // and nothing plays.
    const Engine::Handle<SoundManager> sounds = SoundManager::instance();
    if (!sounds || sounds->IsMute()) co_return;
    if (Delay > 0) co_await Engine::Seconds(Delay);

    const Engine::AudioClip* clip = sounds ? sounds->GetAudioClip(ID) : nullptr;
    if (!clip || !m_Source) co_return;
    m_Source->SetClip(clip);
    m_Source->SetVolume(Volume);
    m_Source->SetLoop(Loop);
    m_Source->Play();
    StartLifeCheck();
}

}  // namespace Tessary
