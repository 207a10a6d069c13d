/*
 * Polls a clock each frame and, when the interval has passed, calls first the listeners of the
 * scene data and then those added by code.
 */
#include "framework/core/routines/IntervalProcessor.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Zentri {

IntervalProcessor* IntervalProcessor::CreateProcessor(Engine::SceneObject* argObject, float argInterval,
                                                      const std::vector<EventEx::On<>>& argActions) {
    if (!argObject) return nullptr;
    IntervalProcessor& processor = argObject->AddComponent<IntervalProcessor>();
    processor.SetInterval(argInterval);
    for (const EventEx::On<>& action : argActions) processor.AddProcessor(action);
    return &processor;
}

void IntervalProcessor::Describe(Engine::Description& d) {
    d.Field("m_fInterval", m_fInterval);
    d.Field("m_bRealtime", m_bRealtime);
    d.Field("m_eventProcessors", m_eventProcessors);
}

void IntervalProcessor::OnFrame() {
    if (!isUpdateTime()) return;
    m_eventProcessors.Invoke();
    m_Added();
}

float IntervalProcessor::currentTime() const {
    return m_bRealtime ? Engine::Time::RealNow() : Engine::Time::Now();
}

// Whoever gets true uses up the turn, so an outside call can take it from OnFrame.
bool IntervalProcessor::isUpdateTime() {
    if (m_fNextUpdateTime > currentTime()) return false;
    // Counted from now, not from the time that was due: with 0.5, a call due at 2.0 but made at
    // 2.3 puts the next at 2.8.
    m_fNextUpdateTime = currentTime() + m_fInterval;
    return true;
}

}  // namespace Zentri
