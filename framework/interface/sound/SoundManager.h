#pragma once

#include <string>

#include "framework/core/components/PersistentSingleton.h"
#include "framework/interface/sound/SoundObject.h"

namespace Zentri {

// The framework's music, effects and default popup sounds. A missing player or clip plays nothing.
class SoundManager : public PersistentSingleton<SoundManager> {
    using Source = Engine::AudioSource;
    using Clip = Engine::AudioClip;

public:
    // These create the manager when there is none. A path is that of a resource, which is loaded once.
    static void ReqPlayMusic(const Clip* argClip);
    static void ReqPlayEffect(const Clip* argClip);
    static void ReqPlayEffect(const std::string& argClipPath);
    static Source* ReqPlayEffectGroup(const std::string& argClipPath);
    static Source* ReqPlayEffectGroupDistance(const std::string& argClipPath, float argDistance);

    void PlayMusic(const Clip* argClip);
    void PlayEffect(const Clip* argClip);
    void PlayEffectDelayed(const Clip* argClip, float argDelay);
    void PlayEffectOpen() { PlayEffect(m_audioFxOpen); }
    void PlayEffectClose() { PlayEffect(m_audioFxClose); }

    // Each returns the source that plays, or null.
    Source* PlayEffectGroup(const Clip* argClip);
    Source* PlayEffectGroupDistance(const Clip* argClip, float argDistance);
    Source* PlayEffectGroupDelayed(const Clip* argClip, float argDelay);

    // 1 up to the least distance, 0 from the greatest, and linear between.
    float GetVolume(float argDistance) const;

    void Describe(Engine::Description& d) override;

private:
    float m_fVolumeBgm = 1;
    Engine::Handle<SoundObject> m_soundMusic;
    Engine::Handle<SoundObject> m_soundEffect;
    const Clip* m_audioFxOpen = nullptr;
    const Clip* m_audioFxClose = nullptr;
    float m_fMinAudioDistance = 0;
    float m_fMaxAudioDistance = 0;
    Engine::Handle<SoundObjectGroup> m_soundEffectGroup;
};

}  // namespace Zentri
