#pragma once

#include "engine/scene/Component.h"
#include "framework/core/events/EventValue.h"

namespace Engine {
class Text;
}

namespace Zentri {

// A badge that is shown while its count is above 0.
class UIBaseIndicator : public Engine::Component {
public:
    int counter() const { return m_iCounter.value(); }
    virtual void UpdateCount(int iCount);

    void Subscribe(const EventEx::On<int>& onChangedCount, bool bCallbackNow) {
        m_iCounter.AddObserver(onChangedCount, bCallbackNow);
    }
    void Unsubscribe(const EventEx::On<int>& onChangedCount) { m_iCounter.DelObserver(onChangedCount); }

    void Describe(Engine::Description& d) override;

private:
    EventEx::Value<int> m_iCounter;
    Engine::Handle<Engine::SceneObject> m_objIndicator;
    Engine::Handle<Engine::Text> m_txtIndicatorCount;
};

// A "+N" label that destroys its object after a while, and at once when it is given no value.
class UIValueChanged : public Engine::Component {
public:
    // Only a gain is shown.
    void SetDiffValue(int iDiff);

    void Describe(Engine::Description& d) override;
    void OnFrame() override;

private:
    Engine::Handle<Engine::SceneObject> m_objDiff;
    Engine::Handle<Engine::Text> m_txtDiff;
    Engine::Color m_colIncrease = Engine::Color::Green;
    float m_fLifeDuration = 2;
    float m_fDeadTime = 0;
};

}  // namespace Zentri
