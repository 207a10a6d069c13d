#pragma once

#include "engine/ui/Pointer.h"

namespace Zentri {

// Turns one drag into at most one of four directions.
class UIGestureMenu : public Engine::Component, public Engine::PointerHandler, public Engine::DragHandler {
public:
    Engine::Listeners<> m_eventBtnDown;
    Engine::Listeners<> m_eventBtnClick;
    Engine::Listeners<> m_eventUp;
    Engine::Listeners<> m_eventDown;
    Engine::Listeners<> m_eventLeft;
    Engine::Listeners<> m_eventRight;

    void Describe(Engine::Description& d) override;
    void OnPointerDown(const Engine::PointerEvent&) override { m_eventBtnDown.Invoke(); }
    void OnPointerClick(const Engine::PointerEvent&) override { m_eventBtnClick.Invoke(); }
    void OnBeginDrag(const Engine::PointerEvent&) override { m_bEventInvoked = false; }
    void OnDrag(const Engine::PointerEvent& event) override;

private:
    // Of the screen's height, on both axes.
    float m_fThreshold = 0.1f;
    // A finger that moves up asks for what lies below.
    bool m_bInverse = true;
    bool m_bEventInvoked = false;
};

}  // namespace Zentri
