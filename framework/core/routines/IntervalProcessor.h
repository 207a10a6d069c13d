#pragma once

#include <limits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Listeners.h"
#include "framework/core/events/EventEx.h"

namespace Zentri {

// Calls its listeners in its first frame, and then whenever the interval has passed. Missed calls are not made up.
class IntervalProcessor : public Engine::Component {
public:
    // Null for a null object.
    static IntervalProcessor* CreateProcessor(Engine::SceneObject* argObject, float argInterval,
                                              const std::vector<EventEx::On<>>& argActions = {});

    void Describe(Engine::Description& d) override;
    void OnFrame() override;

    float interval() const { return m_fInterval; }
    void SetInterval(float interval) { m_fInterval = interval; }
    bool isRealtime() const { return m_bRealtime; }
    void SetIsRealtime(bool realtime) { m_bRealtime = realtime; }
    float currentTime() const;
    // A true answer begins the next interval.
    bool isUpdateTime();

    // These come after the listeners of the scene data, and leave them alone.
    void AddProcessor(const EventEx::On<>& action) { m_Added += action; }
    void RemoveProcessor(const EventEx::On<>& action) { m_Added -= action; }
    void ClearProcessor() { m_Added = nullptr; }

private:
    float m_fInterval = 0.5f;
    bool m_bRealtime = false;
    Engine::Listeners<> m_eventProcessors;
    EventEx::On<> m_Added;
    float m_fNextUpdateTime = std::numeric_limits<float>::lowest();
};

}  // namespace Zentri
