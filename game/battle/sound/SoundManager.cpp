/*
 * Maps sound numbers to clips and plays them on channels created as children of its own object.
 * Play and PlayOneShot both go through StartEffect, which checks the sound switch and the overlap
 * records, then takes a free channel and notes the start there. Effects follow the volume of the
 * audio listener, which is shared state that several setters here write; music and interface
 * sounds ignore it and carry their own volume. OnCreate must run before the methods that touch a
 * channel.
 */
#include "game/battle/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/battle/common/Debug.h"
#include "game/battle/flow/PlayManager.h"
#include "game/meta/account/AccountManager.h"

namespace Tessary {

void SoundManager::AudioClipInfo::Describe(Engine::Description& d) {
    d.Required("ID", ID);
    d.Field("Clip", Clip);
}

void SoundManager::Describe(Engine::Description& d) {
    d.Field("m_IsPlayBGM", m_IsPlayBGM);
    d.Field("m_BGMVolume", m_BGMVolume);
    d.Field("m_IsPlaySFX", m_IsPlaySFX);
    d.Field("m_SFXVolume", m_SFXVolume);
    d.Field("Clips", Clips);
}

void SoundManager::Validate() const {
    for (const float volume : {m_BGMVolume, m_SFXVolume}) {
        Engine::Require(volume >= 0 && volume <= 1, "a volume must be from 0 to 1");
    }
    for (const auto& [number, name] : Engine::Enumerators<SoundId>()) {
        const auto id = static_cast<SoundId>(number);
        Engine::Require(id == SoundId::None || GetAudioClip(id), "sound " + std::string(name) + ": expected a Clip");
    }
}

// The channels are made this early so that a sound object may start before or after the manager does.
void SoundManager::OnCreate() {
    SceneSingleton::OnCreate();
    m_BGMSource = &AddChannel("BGM");
    // Keeps the music audible when SetMute or SetIsPlaySFX turns the listener down to 0.
    m_BGMSource->SetIgnoreListenerVolume(true);
    m_BGMSource->SetLoop(true);
    m_BGMSource->SetVolume(m_BGMVolume);
    for (int i = 0; i < SFX_MAX; ++i) m_AudioSourceInfos[i].Source = &AddChannel("SFX_" + std::to_string(i));
    m_InterfaceSource = &AddChannel("Interface");
    m_InterfaceSource->SetIgnoreListenerVolume(true);
}

void SoundManager::OnStart() {
    if (PlayManager* play = PlayManager::instance()) {
        play->onChangeStep += {this, [this](PlayManager::STEP) { OnChangeStep(); }};
    }
}

Engine::AudioSource* SoundManager::Play(SoundId id, float volume, bool loop, float noOverlapTime, bool force) {
    return StartEffect(id, volume, loop, noOverlapTime, force, "SoundManager Play() Fail! AudioSource Null!");
}

void SoundManager::PlayOneShot(SoundId id, float volume, float NoOverLapTime) {
    StartEffect(id, volume, false, NoOverLapTime, false, "SoundManager PlayOneShot() Fail! AudioSource Null!");
}

Engine::AudioSource* SoundManager::PlayBGM(SoundId id) {
    const Engine::AudioClip* clip = GetAudioClip(id);
    // An unknown number leaves the current music playing.
    if (!m_BGMSource || !clip) return nullptr;
    m_BGMSource->SetClip(clip);
    m_BGMSource->Play();
    m_OriBGMVolume = m_BGMSource->Volume();
    return m_BGMSource.Get();
}

void SoundManager::PlayInterface(SoundId id) {
    // This channel ignores the listener volume, so the effects setting and its volume have to be
    // applied by hand.
    if (m_IsPlaySFX && !IsMute()) m_InterfaceSource->PlayOneShot(GetAudioClip(id), m_SFXVolume);
}

void SoundManager::SetMute(bool isMute) {
    Engine::AudioListener::SetVolume(isMute ? 0 : 1);
    if (!isMute) return;
    // The effects are stopped, not paused: ending the mute does not bring them back.
    for (AudioSourceInfo& channel : m_AudioSourceInfos) channel.Source->Stop();
}

bool SoundManager::IsMute() const {
    // Independent of SetMute: while that is in force, StartEffect still starts effects, only
    // unheard.
    return !AccountManager::SoundOnOff();
}

const Engine::AudioClip* SoundManager::GetAudioClip(SoundId id) const {
    // Rows without a clip are passed over, and of several rows for one number the first with a
    // clip wins.
    const auto row =
        std::ranges::find_if(Clips, [id](const AudioClipInfo& info) { return info.ID == id && info.Clip; });
    return row != Clips.end() ? row->Clip : nullptr;
}

bool SoundManager::FindAudioSourceInfo(SoundId id, float startTime) const {
    return std::ranges::any_of(m_AudioSourceInfos, [&](const AudioSourceInfo& channel) {
        // The overlap time that counts is the one given at the earlier start, not the new one's.
        // After a start at 10.00 with 0.05, a start at 10.03 is refused and one at 10.06 is not. A
        // time of 0 refuses nothing, and a record is lost when its channel is reused.
        return channel.AudioClipID == id && std::abs(startTime - channel.StartTime) < channel.NoOverLapTime;
    });
}

SoundManager::AudioSourceInfo* SoundManager::GetEmptyAudioSourceInfo(bool force) {
    for (AudioSourceInfo& channel : m_AudioSourceInfos) {
        if (!channel.Source->Clip() || !channel.Source->IsPlaying()) return &channel;
    }
    // Forcing cuts off whatever the first channel is playing.
    return force ? &m_AudioSourceInfos.front() : nullptr;
}

void SoundManager::SetIsPlayBGM(bool play) {
    m_IsPlayBGM = play;
    // The music runs on at volume 0, so turning it on again picks it up further along. m_BGMVolume
    // keeps the chosen level meanwhile.
    m_BGMSource->SetVolume(play ? m_BGMVolume : 0);
}

void SoundManager::SetBGMVolume(float volume) {
    m_BGMVolume = Engine::Clamp01(volume);
    // While the music is off the new level is only stored, and SetIsPlayBGM applies it later.
    if (m_IsPlayBGM) m_BGMSource->SetVolume(m_BGMVolume);
}

void SoundManager::SetIsPlaySFX(bool play) {
    m_IsPlaySFX = play;
    Engine::AudioListener::SetVolume(play ? m_SFXVolume : 0);
}

void SoundManager::SetSFXVolume(float volume) {
    m_SFXVolume = Engine::Clamp01(volume);
    if (m_IsPlaySFX) Engine::AudioListener::SetVolume(m_SFXVolume);
}

void SoundManager::MuteBGM() {
    // Calls must alternate with RecoveryVolumeBGM: a second mute in a row would save the 0 set by
    // the first.
    m_OriBGMVolume = m_BGMSource->Volume();
    m_BGMSource->SetVolume(0);
}

void SoundManager::RecoveryVolumeBGM() {
    m_BGMSource->SetVolume(m_OriBGMVolume);
}

Engine::AudioSource& SoundManager::AddChannel(std::string name) {
    return Engine::Scene::Create(std::move(name), &Owner()).AddComponent<Engine::AudioSource>();
}

Engine::AudioSource* SoundManager::StartEffect(SoundId id, float volume, bool loop, float noOverlapTime, bool force,
                                               const char* warning) {
    const float now = Engine::Time::RealNow();
    // These refusals are ordinary and stay silent; only a lack of free channels is logged.
    if (IsMute() || FindAudioSourceInfo(id, now)) return nullptr;

    AudioSourceInfo* channel = GetEmptyAudioSourceInfo(force);
    if (!channel) {
        Debug::LogWarning(warning);
        return nullptr;
    }
    const Engine::AudioClip* clip = GetAudioClip(id);
    // Checked before the record is written, so an unknown number leaves the channel and its
    // overlap record as they were.
    if (!clip) return nullptr;

    *channel = {channel->Source, id, clip->Name(), now, noOverlapTime};
    Engine::AudioSource& source = *channel->Source;
    source.SetClip(clip);
    source.SetVolume(volume);
    source.SetLoop(loop);
    source.Play();
    return &source;
}

// No sound and no overlap record crosses between the lobby and a run.
void SoundManager::OnChangeStep() {
    m_BGMSource->SetClip(nullptr);
    Engine::AudioListener::SetVolume(1);
    for (AudioSourceInfo& channel : m_AudioSourceInfos) {
        channel.Source->SetClip(nullptr);
        // Keeps the source and resets the rest to defaults. The overlap time of 0 lets the same
        // sound start again at once in the new step.
        channel = {channel.Source};
    }
}

}  // namespace Tessary
