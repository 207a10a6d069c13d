/*
 * Drives two small number displays: a count badge, and a gain label with a limited life.
 * UpdateCount stores the count and refreshes the badge, while SetDiffValue sets a deadline that
 * OnFrame checks before destroying the owner.
 */
#include "framework/interface/display/UIBaseIndicator.h"

#include <limits>

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "framework/core/extensions/SceneObjectExtensions.h"

namespace Zentri {

using SceneObjectExtensions::SafeSetActive;

void UIBaseIndicator::UpdateCount(int iCount) {
    m_iCounter.SetValue(iCount);
    SafeSetActive(m_objIndicator, iCount > 0);
    if (m_txtIndicatorCount) m_txtIndicatorCount->SetText(std::to_string(iCount));
}

void UIBaseIndicator::Describe(Engine::Description& d) {
    d.Field("m_objIndicator", m_objIndicator);
    d.Field("m_txtIndicatorCount", m_txtIndicatorCount);
    d.Handler("UpdateCount", &UIBaseIndicator::UpdateCount);
}

void UIValueChanged::SetDiffValue(int iDiff) {
    // The deadline is set before the test for a gain, so a label left hidden still goes away. At
    // time 10 with a duration of 2, it lasts until the first frame after 12.
    m_fDeadTime = Engine::Time::Now() + m_fLifeDuration;
    // Off and on again, so that its animation starts afresh.
    SafeSetActive(m_objDiff, false);
    if (iDiff <= 0) return;
    SafeSetActive(m_objDiff, true);
    if (!m_txtDiff) return;
    m_txtDiff->SetColor(m_colIncrease);
    m_txtDiff->SetText("+" + std::to_string(iDiff));
}

void UIValueChanged::Describe(Engine::Description& d) {
    d.Field("m_objDiff", m_objDiff);
    d.Field("m_txtDiff", m_txtDiff);
    d.Field("m_colIncrease", m_colIncrease);
    d.Field("m_fLifeDuration", m_fLifeDuration);
    d.Handler("SetDiffValue", &UIValueChanged::SetDiffValue);
}

void UIValueChanged::OnFrame() {
    if (Engine::Time::Now() <= m_fDeadTime) return;
    // Moved out of reach so that Destroy is not requested again by a later frame.
    m_fDeadTime = std::numeric_limits<float>::max();
    Engine::Destroy(&Owner());
}

}  // namespace Zentri
