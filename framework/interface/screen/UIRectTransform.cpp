/*
 * Swaps a rectangle's anchors, pivot and offsets when the screen's orientation changes. Creation
 * saves the present layout as the default setting, and from the start on the component observes
 * UIEventManager's orientation until it is destroyed. Each new orientation then loads the default
 * or a listed setting into the rectangle.
 */
#include "framework/interface/screen/UIRectTransform.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "framework/interface/screen/UIEventManager.h"

namespace Zentri {

void UIRectTransform::TransformSetting::SaveSetting(Engine::Orientation orientation,
                                                    const Engine::RectTransform* rectTransform) {
    // Stored even without a rectangle, so the setting can still be found by its orientation.
    m_orientation = orientation;
    if (!rectTransform) return;
    m_anchorMin = rectTransform->AnchorMin();
    m_anchorMax = rectTransform->AnchorMax();
    m_pivot = rectTransform->Pivot();
    m_offsetMin = rectTransform->OffsetMin();
    m_offsetMax = rectTransform->OffsetMax();
}

// Writes back the five values that SaveSetting reads. A value added to one must be added to the
// other, or it is lost on a turn.
void UIRectTransform::TransformSetting::LoadSetting(Engine::RectTransform* rectTransform) const {
    if (!rectTransform) return;
    rectTransform->SetAnchorMin(m_anchorMin);
    rectTransform->SetAnchorMax(m_anchorMax);
    rectTransform->SetPivot(m_pivot);
    rectTransform->SetOffsetMin(m_offsetMin);
    rectTransform->SetOffsetMax(m_offsetMax);
}

void UIRectTransform::TransformSetting::Describe(Engine::Description& d) {
    d.Field("m_orientation", m_orientation);
    d.Field("m_offsetMax", m_offsetMax);
    d.Field("m_offsetMin", m_offsetMin);
    d.Field("m_pivot", m_pivot);
    d.Field("m_anchorMax", m_anchorMax);
    d.Field("m_anchorMin", m_anchorMin);
}

void UIRectTransform::ApplyOrientationTransform(Engine::Orientation newOrientation) {
    // Stores the new orientation and compares the old one in one step. A repeated orientation ends
    // here, so it does not overwrite later changes to the rectangle.
    if (std::exchange(m_currentOrientation, newOrientation) == newOrientation) return;
    const auto listed = std::ranges::find(m_arrSettings, newOrientation, &TransformSetting::screenOrientation);
    // The default wins over a listed setting for the same orientation, and among listed duplicates
    // the first one wins.
    if (m_defaultSetting.screenOrientation() == newOrientation) {
        m_defaultSetting.LoadSetting(m_transform);
    } else if (listed != m_arrSettings.end()) {
        listed->LoadSetting(m_transform);
    }
}

void UIRectTransform::Describe(Engine::Description& d) {
    d.Field("m_defaultOrientation", m_defaultOrientation);
    d.Field("m_arrSettings", m_arrSettings);
    d.Field("m_transform", m_transform);
}

void UIRectTransform::OnCreate() {
    if (!m_transform) m_transform = Owner().GetComponent<Engine::RectTransform>();
    m_defaultSetting.SaveSetting(m_defaultOrientation, m_transform);
}

void UIRectTransform::OnStart() {
    UIEventManager::onScreenOrientation.AddObserver({this, &UIRectTransform::ApplyOrientationTransform}, true);
}

void UIRectTransform::OnDestroy() {
    UIEventManager::onScreenOrientation.DelObserver({this, &UIRectTransform::ApplyOrientationTransform});
}

}  // namespace Zentri
