#pragma once

#include "engine/ui/RectTransform.h"

namespace Zentri {

// Scrolls a content rectangle until one of its items is in view. Items are measured from the content's lower left.
class UIScrollSetter : public Engine::Component {
public:
    // Replaces a scroll that is under way. Before the component's start the item waits for it.
    void SetScrollPosition(Engine::RectTransform* transItem);

    Engine::Vector2 GetContentsPosition() const;
    void SetContentsPosition(Engine::Vector2 position);
    // Where the content stands when it shows the item at that anchored position.
    Engine::Vector2 GetContentsItemPosition(Engine::Vector2 position) const;

    void Describe(Engine::Description& d) override;
    void OnStart() override;

private:
    // Scene data names an item by its place among the content's children.
    void ScrollToChild(int index);
    Engine::Routine CoScroll(float duration);

    Engine::Handle<Engine::RectTransform> m_transContents;
    Engine::Handle<Engine::RectTransform> m_transMask;
    float m_fScrollDuration = 0.5f;
    Engine::RoutineHandle m_Scroll;
    Engine::Handle<Engine::RectTransform> m_transScrollTarget;
};

}  // namespace Zentri
