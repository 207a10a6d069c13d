/*
 * Plays clips on a pool of audio sources and offers the same operations for any single source. The
 * member functions wrap the matching static one in a callable, and PlayAudio picks the source to
 * run it on. Sources move from the waiting list to the playing list when used, and all go back
 * when the switch turns off. A source that falls silent stays in the playing list and is reused
 * from there.
 */
#include "framework/interface/sound/SoundObjectGroup.h"

#include <algorithm>

#include "framework/core/DebugEmpty.h"

namespace Zentri {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;

bool CanPlay(const AudioSource* source, const AudioClip* clip) {
    // A missing clip is refused without a log entry; only a clip that has no source is reported.
    if (clip && !source) DebugEmpty::LogErrorFormat("SoundObjectGroup.Play({0}) - failed! : no source", clip->Name());
    return source && clip;
}

}  // namespace

AudioSource* SoundObjectGroup::PlayOnce(const Clip* audioClip) {
    // The extra source argument selects the static overload, so this does not call itself.
    return PlayAudio([=](Source* source) { return PlayOnce(source, audioClip); });
}

AudioSource* SoundObjectGroup::PlayOnce(const Clip* audioClip, float fVolume) {
    return PlayAudio([=](Source* source) { return PlayOnce(source, audioClip, fVolume); });
}

AudioSource* SoundObjectGroup::PlayLoop(const Clip* audioClip) {
    return PlayAudio([=](Source* source) { return PlayLoop(source, audioClip); });
}

AudioSource* SoundObjectGroup::PlayLoop(const Clip* audioClip, float fVolume) {
    return PlayAudio([=](Source* source) { return PlayLoop(source, audioClip, fVolume); });
}

AudioSource* SoundObjectGroup::PlayDelayed(const Clip* audioClip, float argDelay) {
    return PlayAudio([=](Source* source) { return PlayDelayed(source, audioClip, argDelay); });
}

bool SoundObjectGroup::PlayOnce(Source* argAudio, const Clip* audioClip) {
    if (!CanPlay(argAudio, audioClip)) return false;
    // An earlier PlayLoop may have left the flag set on this source.
    argAudio->SetLoop(false);
    argAudio->PlayOneShot(audioClip);
    return true;
}

bool SoundObjectGroup::PlayOnce(Source* argAudio, const Clip* audioClip, float fVolume) {
    if (!CanPlay(argAudio, audioClip)) return false;
    argAudio->SetLoop(false);
    argAudio->SetPitch(1);
    argAudio->PlayOneShot(audioClip, fVolume);
    return true;
}

bool SoundObjectGroup::PlayLoop(Source* argAudio, const Clip* audioClip) {
    // Passes the source's own volume back in, which leaves it unchanged. The 1 merely fills the
    // argument for a null source, which the other overload refuses.
    return PlayLoop(argAudio, audioClip, argAudio ? argAudio->Volume() : 1);
}

bool SoundObjectGroup::PlayLoop(Source* argAudio, const Clip* audioClip, float fVolume) {
    if (!CanPlay(argAudio, audioClip)) return false;
    argAudio->SetVolume(fVolume);
    argAudio->SetClip(audioClip);
    argAudio->SetPitch(1);
    argAudio->SetLoop(true);
    argAudio->Play();
    return true;
}

bool SoundObjectGroup::PlayDelayed(Source* argAudio, const Clip* audioClip, float argDelay) {
    if (!CanPlay(argAudio, audioClip)) return false;
    argAudio->SetClip(audioClip);
    argAudio->PlayDelayed(argDelay);
    return true;
}

void SoundObjectGroup::SetEnable(Source* argAudio, bool argEnable) {
    if (argAudio) argAudio->SetEnabled(argEnable);
}

void SoundObjectGroup::Play(Source* argAudio) {
    if (argAudio) argAudio->Play();
}

void SoundObjectGroup::Stop(Source* argAudio) {
    if (!argAudio) return;
    argAudio->Stop();
    argAudio->SetClip(nullptr);
    argAudio->SetPitch(1);
}

void SoundObjectGroup::Pause(Source* argAudio) {
    if (argAudio) argAudio->Pause();
}

void SoundObjectGroup::UnPause(Source* argAudio) {
    if (argAudio) argAudio->Resume();
}

void SoundObjectGroup::OnToggleSound(bool bOn) {
    if (!bOn) {
        // The exchange empties the playing list before the loop fills the waiting one, so no
        // source ends up in both and a second switch-off moves nothing.
        for (Source* source : std::exchange(m_lstPlayAudios, {})) {
            Stop(source);
            m_stackWaitAudios.push_back(source);
        }
    }
    Owner().SetActive(bOn);
}

void SoundObjectGroup::OnCreate() {
    const std::vector<Source*> sources = Owner().GetComponentsInChildren<Source>();
    m_lstPlayAudios.assign(sources.begin(), sources.end());
    // Moves every source found to the waiting list: four sources give four waiting and none
    // playing. This must precede the base call, which applies the stored switch and may activate
    // the object; in the reverse order the group would end up inactive despite a switch that is
    // on.
    OnToggleSound(false);
    SoundObjectBase::OnCreate();
}

// An unused source goes first, and then the first used one that has fallen silent.
AudioSource* SoundObjectGroup::PlayAudio(const std::function<bool(Source*)>& argPlay) {
    if (!Owner().IsActive()) return nullptr;
    std::erase(m_stackWaitAudios, nullptr);
    if (m_stackWaitAudios.empty()) {
        // The source is already in the playing list, so reusing it moves nothing. Null handles are
        // passed over.
        const auto silent =
            std::ranges::find_if(m_lstPlayAudios, [](const Source* source) { return source && !source->IsPlaying(); });
        return silent != m_lstPlayAudios.end() && argPlay(*silent) ? silent->Get() : nullptr;
    }
    Source* source = m_stackWaitAudios.back();
    // The source changes lists only after it has played, so a missing clip leaves the pool as it
    // was.
    if (!argPlay(source)) return nullptr;
    m_stackWaitAudios.pop_back();
    m_lstPlayAudios.push_back(source);
    return source;
}

}  // namespace Zentri
