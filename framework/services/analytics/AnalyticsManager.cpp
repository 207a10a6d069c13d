/*
 * Guards the analytics service behind an asynchronous dependency check and logs funnel progress
 * through it. Events and funnel steps both ask baseInstance(), which returns null and starts a
 * check while none has succeeded. The check reports on a worker thread through two atomic flags
 * and isInitialized, which the component's frame passes on to observers. Funnel steps are
 * registered in memory, while the highest step reached is kept in the preferences.
 */
#include "framework/services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <map>

#include "engine/scene/Application.h"
#include "framework/core/DebugEmpty.h"
#include "platform/Preferences.h"

namespace Zentri {
namespace {

using Funnel = AnalyticsManager::Funnel;

// By number, and equal numbers in the order of registration.
std::map<std::string, std::vector<Funnel::StepInfo>> s_stepInfos;

std::string StepKey(const std::string& kindName) {
    return std::string(Funnel::PREFS_KEY_FUNNEL_STEP) + "_" + kindName;
}

}  // namespace

void AnalyticsManager::CheckDependencies() {
    // The worker writes these two in the other order, so a success in between starts no second check.
    if (s_bInitializing || s_Available) return;
    s_bInitializing = true;
    Engine::Device().analytics->CheckDependencies([](int status) {
        const bool available = status == Platform::Analytics::Available;
        if (!available) DebugEmpty::LogErrorFormat("AnalyticsManager : dependency check failed, status {0}", status);
        s_Available = available;
        // Cleared after a failure too, which lets the next baseInstance() call try again.
        s_bInitializing = false;
        if (available) isInitialized.SetValue(true);
    });
}

Platform::Analytics* AnalyticsManager::baseInstance() {
    if (s_Available) return Engine::Device().analytics.get();
    CheckDependencies();
    return nullptr;
}

void AnalyticsManager::OnStart() {
    CheckDependencies();
    isInitialized.AddObserver({this, &AnalyticsManager::OnInitializeState}, true);
}

void AnalyticsManager::OnInitializeState(bool bInitialized) {
    if (bInitialized) OnInitialized();
}

void AnalyticsManager::Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (Platform::Analytics* service = baseInstance()) service->LogEvent(name, parameters);
}

void AnalyticsManager::Analytics::LogEvent(const std::string& name, const std::string& parameterName,
                                           const decltype(Parameter::value)& parameterValue) {
    LogEvent(name, {Parameter{parameterName, parameterValue}});
}

int Funnel::CurrentStep(const std::string& kindName) {
    return Engine::Device().preferences->GetInt(StepKey(kindName));
}

void Funnel::SaveStep(const std::string& kindName, int value) {
    Engine::Device().preferences->SetInt(StepKey(kindName), value);
}

void Funnel::AddStep(const std::string& kindName, const StepInfo& newValue) {
    if (kindName.empty()) return;
    std::vector<StepInfo>& steps = s_stepInfos[kindName];
    // Equality compares the name as well, while the order goes by number alone. A second step 3
    // with another name is therefore accepted and placed behind the first.
    if (std::ranges::find(steps, newValue) != steps.end()) {
        return DebugEmpty::LogErrorFormat("Funnel.AddStep({0}, {1}) - already added", kindName, newValue);
    }
    steps.insert(std::upper_bound(steps.begin(), steps.end(), newValue), newValue);
}

void Funnel::LogStep(const std::string& kindName, int newStepNo) {
    // Comes before the save: a step stored while events are dropped would count as logged and
    // never be sent.
    if (!baseInstance()) return;
    const int oldStepNo = CurrentStep(kindName);
    if (oldStepNo >= newStepNo) return;
    // With 2 stored and 5 passed in, steps 3, 4 and 5 are logged, and a repeated or lower number
    // does nothing. The number is saved even if no step matches, so steps have to be added before
    // this call; one added later at or below it is not logged.
    SaveStep(kindName, newStepNo);
    for (const StepInfo& step : s_stepInfos[kindName]) {
        if (step.number() > oldStepNo && step.number() <= newStepNo) Analytics::LogEvent(step.name());
    }
}

}  // namespace Zentri
