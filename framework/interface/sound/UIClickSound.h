#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
}

// Both hook the widget on their object and name a clip for it. Their play steps are silent by design; UIPointerSound
// is the one that sounds.
namespace Zentri {

class UIClickSound : public Engine::Component {
public:
    void Describe(Engine::Description& d) override;
    void OnStart() override;

private:
    const Engine::AudioClip* m_audioClip = nullptr;
    // Hooks the press, and not the click.
    bool m_bIsPress = false;
};

class UIToggleSound : public Engine::Component {
public:
    void Describe(Engine::Description& d) override;
    void OnStart() override;

private:
    const Engine::AudioClip* m_audioClip = nullptr;
    bool m_bPlaySoundOnDeselect = false;
};

}  // namespace Zentri
