/*
 * Turns a touch into a direction vector and moves the stick to match. Presses and drags both go
 * through OnDrag, which needs the area size that OnStart measures once; until then touches are
 * ignored.
 */
#include "framework/interface/widgets/VirtualPad.h"

namespace Zentri {

void VirtualPad::SetInput(Engine::Vector2 posInput) {
    // Shortens (1, 1) to about (0.71, 0.71), so diagonals are no stronger than straight pushes.
    if (Engine::SqrLength(posInput) > 1) posInput = Engine::Normalized(posInput);
    m_vecInput = {posInput, 0};
    if (m_tranStick) m_tranStick->SetAnchoredPosition(m_vecTouchAreaSize / 3.0f * posInput);
}

void VirtualPad::Describe(Engine::Description& d) {
    d.Field("m_tranTouchArea", m_tranTouchArea);
    d.Field("m_tranStick", m_tranStick);
}

void VirtualPad::OnStart() {
    if (!m_tranTouchArea) m_tranTouchArea = Engine::RectTransform::Of(Owner());
    m_vecTouchAreaSize = m_tranTouchArea->Size();
}

void VirtualPad::OnDrag(const Engine::PointerEvent& event) {
    if (!m_tranTouchArea || m_vecTouchAreaSize.x <= 0 || m_vecTouchAreaSize.y <= 0) return;
    // In an area 200 wide, a local x of 150 gives 0.5.
    if (const auto local = m_tranTouchArea->ScreenToLocal(event.position))
        SetInput(*local / m_vecTouchAreaSize * 2.0f - 1.0f);
}

}  // namespace Zentri
