/*
 * Routes requests for music and effects to three players: one for music, one for single effects
 * and a pool for effects that may need a source each. The static requests find the manager, turn a
 * path into a clip where needed and pass it to the member functions, which hand it to the player.
 * A null clip travels the whole way and is dropped by the player's own check.
 */
#include "framework/interface/sound/SoundManager.h"

namespace Zentri {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;

// The engine keeps what it has loaded, and looks again for what it did not find.
const AudioClip* LoadClip(const std::string& path) {
    // An empty path becomes a null clip without a lookup.
    return path.empty() ? nullptr : Engine::Resources::Load<AudioClip>(path);
}

}  // namespace

void SoundManager::ReqPlayMusic(const Clip* argClip) {
    if (SoundManager* manager = Instance()) manager->PlayMusic(argClip);
}

void SoundManager::ReqPlayEffect(const Clip* argClip) {
    if (SoundManager* manager = Instance()) manager->PlayEffect(argClip);
}

void SoundManager::ReqPlayEffect(const std::string& argClipPath) {
    if (SoundManager* manager = Instance()) manager->PlayEffect(LoadClip(argClipPath));
}

AudioSource* SoundManager::ReqPlayEffectGroup(const std::string& argClipPath) {
    SoundManager* manager = Instance();
    return manager ? manager->PlayEffectGroup(LoadClip(argClipPath)) : nullptr;
}

AudioSource* SoundManager::ReqPlayEffectGroupDistance(const std::string& argClipPath, float argDistance) {
    SoundManager* manager = Instance();
    return manager ? manager->PlayEffectGroupDistance(LoadClip(argClipPath), argDistance) : nullptr;
}

void SoundManager::PlayMusic(const Clip* argClip) {
    // The volume goes along with each track, so starting one replaces whatever volume was set on
    // the music player before.
    if (m_soundMusic) m_soundMusic->PlayLoop(argClip, m_fVolumeBgm);
}

void SoundManager::PlayEffect(const Clip* argClip) {
    if (m_soundEffect) m_soundEffect->PlayOnce(argClip);
}

void SoundManager::PlayEffectDelayed(const Clip* argClip, float argDelay) {
    // Puts the clip on the effect source itself, whereas PlayEffect hands it over as a one-shot
    // and leaves the source's own clip alone.
    if (m_soundEffect) m_soundEffect->PlayDelayed(argClip, argDelay);
}

AudioSource* SoundManager::PlayEffectGroup(const Clip* argClip) {
    return m_soundEffectGroup ? m_soundEffectGroup->PlayOnce(argClip) : nullptr;
}

AudioSource* SoundManager::PlayEffectGroupDistance(const Clip* argClip, float argDistance) {
    // Beyond the greatest distance the volume is 0, but the sound still takes a source from the
    // pool.
    return m_soundEffectGroup ? m_soundEffectGroup->PlayOnce(argClip, GetVolume(argDistance)) : nullptr;
}

AudioSource* SoundManager::PlayEffectGroupDelayed(const Clip* argClip, float argDelay) {
    return m_soundEffectGroup ? m_soundEffectGroup->PlayDelayed(argClip, argDelay) : nullptr;
}

// Without a range there is no falling off.
float SoundManager::GetVolume(float argDistance) const {
    const float range = m_fMaxAudioDistance - m_fMinAudioDistance;
    // With distances of 10 and 50, a sound at 20 gets 1 - 10 / 40 = 0.75, and one at 60 is clamped
    // to 0. The test also keeps equal distances, such as the initial zeros, from dividing by zero.
    return range > 0 ? 1 - Engine::Clamp01((argDistance - m_fMinAudioDistance) / range) : 1;
}

void SoundManager::Describe(Engine::Description& d) {
    d.Field("m_fVolumeBgm", m_fVolumeBgm);
    d.Field("m_soundMusic", m_soundMusic);
    d.Field("m_soundEffect", m_soundEffect);
    d.Field("m_audioFxOpen", m_audioFxOpen);
    d.Field("m_audioFxClose", m_audioFxClose);
    d.Field("m_fMinAudioDistance", m_fMinAudioDistance);
    d.Field("m_fMaxAudioDistance", m_fMaxAudioDistance);
    d.Field("m_soundEffectGroup", m_soundEffectGroup);
}

}  // namespace Zentri
