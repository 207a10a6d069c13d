#pragma once

#include <exception>
#include <string_view>
#include <type_traits>

#include "engine/scene/Math.h"

namespace Zentri {

// The logging facade. Every operation does nothing, so the shipped game writes no log and formats no message.
// A context is the object that a message is about; the Format forms take it, when given, ahead of their pattern.
class DebugEmpty {
public:
    // What a test may watch, and nothing in the game sets: each call's level with its message, or with the pattern of
    // a Format form, as it was given (empty when that is no text). Nothing is formatted even then.
    enum class Level { Message, Warning, Error };
    static inline void (*watcher)(Level level, std::string_view text) = nullptr;

    static void Log(const auto& message, [[maybe_unused]] const auto&... context) { Watch(Level::Message, message); }
    static void LogWarning(const auto& message, [[maybe_unused]] const auto&... context) {
        Watch(Level::Warning, message);
    }
    static void LogError(const auto& message, [[maybe_unused]] const auto&... context) { Watch(Level::Error, message); }
    static void LogException(const std::exception& error, [[maybe_unused]] const auto&... context) {
        Watch(Level::Error, error.what());
    }

    static void LogFormat(const auto&... patternAndArguments) { WatchPattern(Level::Message, patternAndArguments...); }
    static void LogWarningFormat(const auto&... patternAndArguments) {
        WatchPattern(Level::Warning, patternAndArguments...);
    }
    static void LogErrorFormat(const auto&... patternAndArguments) {
        WatchPattern(Level::Error, patternAndArguments...);
    }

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

private:
    static void Watch(Level level, const auto& message) {
        if (!watcher) return;
        if constexpr (std::is_convertible_v<decltype(message), std::string_view>) {
            watcher(level, message);
        } else {
            watcher(level, {});
        }
    }

    // The pattern is the first text; a context may stand ahead of it.
    static void WatchPattern(Level level, const auto& first, const auto&... rest) {
        if constexpr (std::is_convertible_v<decltype(first), std::string_view> || sizeof...(rest) == 0) {
            Watch(level, first);
        } else {
            WatchPattern(level, rest...);
        }
    }
};

}  // namespace Zentri
