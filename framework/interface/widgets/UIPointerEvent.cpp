/*
 * Plays a clip for pointer presses, releases, entries and exits. Each handler first runs the base
 * class, which raises the listeners, and then gives its clip to Play. The audio source is found
 * through Source, which keeps it for later calls, so the handlers also work if OnCreate found
 * none.
 */
#include "framework/interface/widgets/UIPointerEvent.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace Zentri {

void UIPointerSound::Describe(Engine::Description& d) {
    UIPointerEvent::Describe(d);
    d.Field("m_audioClipOnPointerDown", m_audioClipOnPointerDown);
    d.Field("m_audioClipOnPointerUp", m_audioClipOnPointerUp);
    d.Field("m_audioClipOnPointerEnter", m_audioClipOnPointerEnter);
    d.Field("m_audioClipOnPointerExit", m_audioClipOnPointerExit);
}

void UIPointerSound::OnCreate() {
    if (!Source()) return;
    // Keeps the source from sounding by itself; the clips come from Play.
    m_audioSource->SetPlayAtStart(false);
    m_audioSource->Stop();
}

void UIPointerSound::OnPointerDown(const Engine::PointerEvent& event) {
    UIPointerEvent::OnPointerDown(event);
    Play(m_audioClipOnPointerDown);
}

void UIPointerSound::OnPointerUp(const Engine::PointerEvent& event) {
    UIPointerEvent::OnPointerUp(event);
    Play(m_audioClipOnPointerUp);
}

void UIPointerSound::OnPointerEnter(const Engine::PointerEvent& event) {
    UIPointerEvent::OnPointerEnter(event);
    Play(m_audioClipOnPointerEnter);
}

void UIPointerSound::OnPointerExit(const Engine::PointerEvent& event) {
    UIPointerEvent::OnPointerExit(event);
    Play(m_audioClipOnPointerExit);
}

Engine::AudioSource* UIPointerSound::Source() {
    if (!m_audioSource) m_audioSource = Owner().GetComponent<Engine::AudioSource>();
    return m_audioSource;
}

void UIPointerSound::Play(const Engine::AudioClip* clip) {
    // The clip is tested first, so an event without one costs no lookup. Source() also fills the
    // member used after it.
    if (clip && Source()) m_audioSource->PlayOneShot(clip);
}

}  // namespace Zentri
