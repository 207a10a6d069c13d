#pragma once

#include <exception>

#include "engine/scene/Math.h"

namespace Zentri {

// The logging facade. Every operation does nothing, so the shipped game writes no log and formats no message.
// A context is the object that a message is about; the Format forms take it, when given, ahead of their pattern.
class DebugEmpty {
public:
    static void Log([[maybe_unused]] const auto& message, [[maybe_unused]] const auto&... context) {}
    static void LogWarning([[maybe_unused]] const auto& message, [[maybe_unused]] const auto&... context) {}
    static void LogError([[maybe_unused]] const auto& message, [[maybe_unused]] const auto&... context) {}
    static void LogException(const std::exception&, [[maybe_unused]] const auto&... context) {}

    static void LogFormat([[maybe_unused]] const auto&... patternAndArguments) {}
    static void LogWarningFormat([[maybe_unused]] const auto&... patternAndArguments) {}
    static void LogErrorFormat([[maybe_unused]] const auto&... patternAndArguments) {}

    static void Assert([[maybe_unused]] bool condition, [[maybe_unused]] const auto&... patternAndArguments) {}
    static void Break() {}
    static void DebugBreak() {}
    static void ClearDeveloperConsole() {}

    static void DrawLine(const Engine::Vector3& /*start*/, const Engine::Vector3& /*end*/, Engine::Color = {},
                         float /*duration*/ = 0, bool /*depthTest*/ = true) {}
    static void DrawRay(const Engine::Vector3& /*start*/, const Engine::Vector3& /*direction*/, Engine::Color = {},
                        float /*duration*/ = 0, bool /*depthTest*/ = true) {}

    static constexpr bool developerConsoleVisible() { return false; }
    static void SetDeveloperConsoleVisible(bool) {}
    static constexpr bool isDebugBuild() { return false; }
};

}  // namespace Zentri
