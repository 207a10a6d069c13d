#pragma once

#include "engine/ui/Button.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Zentri {

// Adds four listener lists to a pointer handler. Each is raised after the handler's own response.
template <class Base>
class WithPointerListeners : public Base {
public:
    Engine::Listeners<> onPointerDown;
    Engine::Listeners<> onPointerUp;
    Engine::Listeners<> onPointerEnter;
    Engine::Listeners<> onPointerExit;

    void Describe(Engine::Description& d) override {
        Base::Describe(d);
        d.Field("onPointerDown", onPointerDown);
        d.Field("onPointerUp", onPointerUp);
        d.Field("onPointerEnter", onPointerEnter);
        d.Field("onPointerExit", onPointerExit);
    }

    void OnPointerDown(const Engine::PointerEvent& event) override {
        Base::OnPointerDown(event);
        onPointerDown.Invoke();
    }

    void OnPointerUp(const Engine::PointerEvent& event) override {
        Base::OnPointerUp(event);
        onPointerUp.Invoke();
    }

    void OnPointerEnter(const Engine::PointerEvent& event) override {
        Base::OnPointerEnter(event);
        onPointerEnter.Invoke();
    }

    void OnPointerExit(const Engine::PointerEvent& event) override {
        Base::OnPointerExit(event);
        onPointerExit.Invoke();
    }
};

class PointerComponent : public Engine::Component, public Engine::PointerHandler {};

class UIPointerEvent : public WithPointerListeners<PointerComponent> {};
class UIButtonEvent : public WithPointerListeners<Engine::Button> {};

// Also plays a clip for each event, on the audio source of its object.
class UIPointerSound : public UIPointerEvent {
public:
    void Describe(Engine::Description& d) override;
    void OnCreate() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

private:
    Engine::AudioSource* Source();
    void Play(const Engine::AudioClip* clip);

    Engine::Handle<Engine::AudioSource> m_audioSource;
    const Engine::AudioClip* m_audioClipOnPointerDown = nullptr;
    const Engine::AudioClip* m_audioClipOnPointerUp = nullptr;
    const Engine::AudioClip* m_audioClipOnPointerEnter = nullptr;
    const Engine::AudioClip* m_audioClipOnPointerExit = nullptr;
};

// Draws nothing and catches the pointer, as the engine's plain graphic does.
class UIGraphic : public Engine::Graphic {};

}  // namespace Zentri
