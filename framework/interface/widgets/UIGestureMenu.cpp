/*
 * Turns a drag into one of four direction events, at most once while m_bEventInvoked stays set.
 */
#include "framework/interface/widgets/UIGestureMenu.h"

#include <cmath>

#include "engine/scene/Screen.h"

namespace Zentri {

void UIGestureMenu::Describe(Engine::Description& d) {
    d.Field("m_fThreshold", m_fThreshold);
    d.Field("m_bInverse", m_bInverse);
    d.Field("m_eventBtnDown", m_eventBtnDown);
    d.Field("m_eventBtnClick", m_eventBtnClick);
    d.Field("m_eventUp", m_eventUp);
    d.Field("m_eventDown", m_eventDown);
    d.Field("m_eventLeft", m_eventLeft);
    d.Field("m_eventRight", m_eventRight);
}

void UIGestureMenu::OnDrag(const Engine::PointerEvent& event) {
    const Engine::Vector2 moved = (event.position - event.pressPosition) * (m_bInverse ? -1.0f : 1.0f);
    const bool vertical = std::abs(moved.y) > std::abs(moved.x);
    // Both axes are divided by the height, so a threshold of 0.1 on a 1920x1080 screen takes more
    // than 108 pixels either way. Equal movement on both axes counts as horizontal.
    const float amount = (vertical ? moved.y : moved.x) / Engine::Screen::Size().y;
    // Written as a negation so that a NaN amount is rejected too.
    if (m_bEventInvoked || !(std::abs(amount) > m_fThreshold)) return;
    m_bEventInvoked = true;
    (vertical ? (amount > 0 ? m_eventUp : m_eventDown) : (amount > 0 ? m_eventRight : m_eventLeft)).Invoke();
}

}  // namespace Zentri
