#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/interface/sound/SoundObjectBase.h"

namespace Zentri {

// A pool of the audio sources at and below its object. While its switch is off the object is inactive.
class SoundObjectGroup : public SoundObjectBase {
    using Source = Engine::AudioSource;
    using Clip = Engine::AudioClip;

public:
    // Each returns the source that it took, or null when nothing plays: all are busy, or the switch is off.
    Source* PlayOnce(const Clip* audioClip);
    Source* PlayOnce(const Clip* audioClip, float fVolume);
    Source* PlayLoop(const Clip* audioClip);
    Source* PlayLoop(const Clip* audioClip, float fVolume);
    Source* PlayDelayed(const Clip* audioClip, float argDelay);

    // The same on any one source. False when it or the clip is missing.
    static bool PlayOnce(Source* argAudio, const Clip* audioClip);
    static bool PlayOnce(Source* argAudio, const Clip* audioClip, float fVolume);
    static bool PlayLoop(Source* argAudio, const Clip* audioClip);
    static bool PlayLoop(Source* argAudio, const Clip* audioClip, float fVolume);
    static bool PlayDelayed(Source* argAudio, const Clip* audioClip, float argDelay);

    // These skip a missing source.
    static void SetEnable(Source* argAudio, bool argEnable);
    static void Play(Source* argAudio);
    // Also clears the clip and resets the pitch.
    static void Stop(Source* argAudio);
    static void Pause(Source* argAudio);
    static void UnPause(Source* argAudio);

    void OnToggleSound(bool bOn) override;
    void OnCreate() override;

private:
    Source* PlayAudio(const std::function<bool(Source*)>& argPlay);

    // Each source is in exactly one of the two.
    std::vector<Engine::Handle<Source>> m_stackWaitAudios;
    std::vector<Engine::Handle<Source>> m_lstPlayAudios;
};

}  // namespace Zentri
