#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>

namespace Platform {

// Where the game reports what happened in it.
class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<int, std::int64_t, double, std::string> value;

        bool operator==(const Parameter&) const = default;
    };

    // The status of a service that can take events. Any other number names what it lacks.
    static constexpr int Available = 0;

    // The predefined events.
    static constexpr const char* EventLevelStart = "level_start";
    static constexpr const char* EventLevelEnd = "level_end";

    virtual ~Analytics() = default;

    // Checks and mends what the service depends on. `done` is called once, on a worker thread, and never after this
    // object is gone.
    virtual void CheckDependencies(std::function<void(int status)> done) = 0;
    virtual void LogEvent(const std::string& name, std::span<const Parameter> parameters) = 0;
};

}  // namespace Platform
