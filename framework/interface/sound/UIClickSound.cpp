/*
 * Attaches a handler that does nothing to the press, click or value change of the widget on the
 * same object, once at the start.
 */
#include "framework/interface/sound/UIClickSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Zentri {

// Takes any arguments, so it fits events of different signatures.
constexpr auto PlaySilently = [](const auto&...) {};

void UIClickSound::Describe(Engine::Description& d) {
    d.Field("m_audioClip", m_audioClip);
    d.Field("m_bIsPress", m_bIsPress);
}

void UIClickSound::OnStart() {
    // A press adds an EventTrigger where there is none, while a click without a Button hooks
    // nothing.
    if (m_bIsPress) {
        auto* trigger = Owner().GetComponent<Engine::EventTrigger>();
        (trigger ? *trigger : Owner().AddComponent<Engine::EventTrigger>()).OnDown.Add(PlaySilently);
    } else if (auto* button = Owner().GetComponent<Engine::Button>()) {
        button->OnClick.Add(PlaySilently);
    }
}

void UIToggleSound::Describe(Engine::Description& d) {
    d.Field("m_audioClip", m_audioClip);
    d.Field("m_bPlaySoundOnDeselect", m_bPlaySoundOnDeselect);
}

void UIToggleSound::OnStart() {
    if (auto* toggle = Owner().GetComponent<Engine::Toggle>()) toggle->OnValueChanged.Add(PlaySilently);
}

}  // namespace Zentri
