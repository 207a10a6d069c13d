#pragma once

#include <atomic>
#include <compare>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/events/EventValue.h"
#include "platform/Analytics.h"

namespace Zentri {

// Connects the game to the analytics service. Until the service is ready, events are dropped.
class AnalyticsManager : public Engine::Component {
public:
    class Analytics {
    public:
        using Parameter = Platform::Analytics::Parameter;

        static void LogEvent() {}
        static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters = {});
        static void LogEvent(const std::string& name, const std::string& parameterName,
                             const decltype(Parameter::value)& parameterValue);
    };

    // Named series of numbered steps. Each step is logged once in the player's life, in order.
    class Funnel {
    public:
        class StepInfo {
        public:
            StepInfo(int number, std::string_view name) : m_number(number), m_name(name) {}

            int number() const { return m_number; }
            const std::string& name() const { return m_name; }
            int curStep() const { return m_curStep; }

            bool operator==(const StepInfo&) const = default;
            std::weak_ordering operator<=>(const StepInfo& other) const { return m_number <=> other.m_number; }
            int GetHashCode() const { return m_number; }
            const std::string& ToString() const { return m_name; }
            explicit operator int() const { return m_number; }

        private:
            int m_number;
            std::string m_name;
            int m_curStep = 0;
        };

        static constexpr char PREFS_KEY_FUNNEL_STEP[] = "PREFS_KEY_FUNNEL_STEP";
        static constexpr char ParameterStep[] = "step_number";

        // The highest step logged so far.
        static int CurrentStep(const std::string& kindName);
        static void SaveStep(const std::string& kindName, int value);

        // An equal step is refused.
        static void AddStep(const std::string& kindName, const StepInfo& newValue);

        template <Engine::Enumeration Enum>
        static void AddStep(const std::string& kindName, Enum value) {
            AddStep(kindName, StepInfo(static_cast<int>(value), Engine::EnumName(value)));
        }

        template <Engine::Enumeration Enum>
        static void AddSteps(const std::string& kindName) {
            for (const auto& [value, name] : Engine::Enumerators<Enum>()) AddStep(kindName, StepInfo(value, name));
        }

        // Logs every step above the stored one, up to this one. Before the service is ready it stores nothing.
        static void LogStep(const std::string& kindName, int newStepNo);

        template <Engine::Enumeration Enum>
        static void LogStep(const std::string& kindName, Enum value) {
            LogStep(kindName, static_cast<int>(value));
        }
    };

    // Set on the service's worker thread, and published by this component's frame.
    static inline EventEx::ValueThreadSafe<bool> isInitialized{false};

    // Starts the dependency check, unless it has succeeded or is under way.
    static void CheckDependencies();
    // Null until a check has succeeded. Asking starts another after a failed one.
    static Platform::Analytics* baseInstance();

    // On the main thread, when the service has become ready.
    virtual void OnInitialized() {}

    void OnStart() override;
    void OnFrame() override { isInitialized.Update(); }

private:
    void OnInitializeState(bool bInitialized);

    friend struct RunState;  // puts the statics back as a new run finds them, for a host of several runs
    static inline std::atomic<bool> s_Available = false;
    static inline std::atomic<bool> s_bInitializing = false;
};

}  // namespace Zentri
