#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Tessary {

// The floating touch stick: it appears under the thumb and is dragged along behind it. It also brings up the idle
// panel when the thumb stays away, and gives the player a moment to get ready after a pause.
class VirtualInput : public Engine::Component {
public:
    Engine::Handle<Engine::Image> Root;
    Engine::Handle<Engine::Image> Stick;
    Engine::Handle<Engine::Image> InputPlane;
    Engine::Color WaitingColor;
    // The dead zone, and how far the base trails the thumb, in the units of this object's rectangle.
    float Stick_MinDistance = 0.01f;
    float Chase_StartDistance = 0.25f;
    float OpenTimeContinuePanel = 1;

    void Describe(Engine::Description& d) override;
    void OnCreate() override;
    void OnFrame() override;

    // A unit vector, or zero.
    const Engine::Vector3& GetDir() const { return m_vDir; }
    bool IsFirstInput() const { return m_IsFirstInput; }
    bool IsPlayWaiting() const { return m_coWaiting.IsRunning(); }

    void InputStart();
    void PlayWaiting();
    void OnClearStage();
    void Clear();

private:
    Engine::Vector3 PointerPosition() const;
    void Steer();
    void InputEnd();
    void ShowStick(bool shown);
    void WatchIdle();
    Engine::Routine CoPlayWaiting();
    void StopWaiting();

    Engine::Vector3 m_vInputStartPosition{0};
    Engine::Vector3 m_vDir{0};
    bool m_IsEnable = true;
    bool m_IsInputActive = false;
    bool m_IsFirstInput = true;
    float AccumTime_NoInput = 0;
    Engine::RoutineHandle m_coWaiting;
};

}  // namespace Tessary
