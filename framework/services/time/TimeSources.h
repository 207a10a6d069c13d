#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/core/time/DateTime.h"

// The two forms in which a time service answers. Parse gives none for a reply that holds no time.
namespace Zentri {

class ITime {
public:
    virtual DateTime UtcNow() const = 0;

protected:
    ~ITime() = default;
};

struct TimeVarnholt final : ITime {
    std::int64_t currentFileTime = 0;  // ticks since 1601-01-01

    static std::optional<TimeVarnholt> Parse(std::string_view argText);
    DateTime UtcNow() const override;
};

struct TimePellarin final : ITime {
    int day = 0;
    int month = 0;
    int year = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int millis = 0;

    static std::optional<TimePellarin> Parse(std::string_view argText);
    // The minimum date when the fields make none.
    DateTime UtcNow() const override { return ToDate().value_or(DateTime::MinValue); }

private:
    std::optional<DateTime> ToDate() const;
};

}  // namespace Zentri
