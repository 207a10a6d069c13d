/*
 * Moves a content rectangle over time so that a chosen item shows inside the mask. A request
 * stores its target and starts a routine, which turns the item's position into a content position
 * and glides there. A request made while the component is inactive only leaves the target behind,
 * and OnStart takes it up.
 */
#include "framework/interface/widgets/UIScrollSetter.h"

#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Zentri {

using Engine::Vector2;

void UIScrollSetter::SetScrollPosition(Engine::RectTransform* transItem) {
    // The old routine has to end first, or two of them would write the content's position in turn.
    m_Scroll.Stop();
    m_transScrollTarget = transItem;
    if (IsActiveAndEnabled()) m_Scroll = StartRoutine(CoScroll(m_fScrollDuration));
}

Vector2 UIScrollSetter::GetContentsPosition() const {
    return m_transContents ? m_transContents->AnchoredPosition() : Vector2(0);
}

void UIScrollSetter::SetContentsPosition(Vector2 position) {
    if (m_transContents) m_transContents->SetAnchoredPosition(position);
}

Vector2 UIScrollSetter::GetContentsItemPosition(Vector2 position) const {
    if (!m_transContents || !m_transMask) return Vector2(0);
    const Vector2 half = m_transMask->Size() / 2.0f;
    const Vector2 content = m_transContents->Size();
    // Centres the item in the mask, with y turned to count from the top. With a mask of 200 x 100,
    // a content of 200 x 500 and an item at (100, 250), travel is (0, 200) and the content moves
    // up by 200. An item at y 480 would give -30, which is clamped to 0.
    const Vector2 travel(position.x - half.x, content.y - (position.y + half.y));
    return glm::clamp(travel, Vector2(0), content) * Vector2(-1, 1);
}

void UIScrollSetter::Describe(Engine::Description& d) {
    d.Field("m_transContents", m_transContents);
    d.Field("m_transMask", m_transMask);
    d.Field("m_fScrollDuration", m_fScrollDuration);
    d.Handler("SetScrollPosition", &UIScrollSetter::ScrollToChild);
}

void UIScrollSetter::OnStart() {
    if (m_transScrollTarget) SetScrollPosition(m_transScrollTarget);
}

void UIScrollSetter::ScrollToChild(int index) {
    // Without a child the target is null, which CoScroll takes as a scroll to the zero position.
    Engine::SceneObject* child = m_transContents ? m_transContents->Owner().Child(index) : nullptr;
    SetScrollPosition(child ? &Engine::RectTransform::Of(*child) : nullptr);
}

// It waits out the frame, in which the list may still be filled.
Engine::Routine UIScrollSetter::CoScroll(float duration) {
    co_await Engine::EndOfFrame();
    // Both ends are read after the wait, so they reflect changes made to the list during that
    // frame.
    const Vector2 start = GetContentsPosition();
    const Vector2 end =
        m_transScrollTarget ? GetContentsItemPosition(m_transScrollTarget->AnchoredPosition()) : Vector2(0);
    for (float elapsed = 0; elapsed < duration;) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::Delta();
        SetContentsPosition(Engine::Lerp(start, end, Engine::Clamp01(elapsed / duration)));
    }
    // Lands exactly on the end, and is the whole move when the duration is 0 or less.
    SetContentsPosition(end);
    m_transScrollTarget = nullptr;
}

}  // namespace Zentri
