/*
 * Drives a single audio source, found on first use, and enables or disables it as the sound switch
 * changes.
 */
#include "framework/interface/sound/SoundObject.h"

namespace Zentri {

void SoundObject::PlayDelayed(const Clip* audioClip, float argDelay) {
    Source().SetClip(audioClip);
    Source().PlayDelayed(argDelay);
}

void SoundObject::OnToggleSound(bool bOn) {
    SetActive(bOn);
    // PlayLoop sets the loop flag and PlayOnce clears it, so only music begun as a loop restarts
    // here.
    if (bOn && m_eType == TYPE::MUSIC && Source().Loop()) Play();
}

void SoundObject::Describe(Engine::Description& d) {
    SoundObjectBase::Describe(d);
    d.Handler("Play", &SoundObject::Play);
    d.Handler("Stop", &SoundObject::Stop);
    d.Handler("Pause", &SoundObject::Pause);
    d.Handler("UnPause", &SoundObject::UnPause);
}

void SoundObject::Validate() const {
    Engine::Require(Owner().GetComponent<Engine::AudioSource>(), "a SoundObject needs an AudioSource on its object");
}

Engine::AudioSource& SoundObject::Source() const {
    if (!m_audioSource) m_audioSource = Owner().GetComponent<Engine::AudioSource>();
    // Relies on the AudioSource that Validate demands. The handle is mutable so that const getters
    // can fill it.
    return *m_audioSource;
}

}  // namespace Zentri
