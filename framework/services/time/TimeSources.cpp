#include "framework/services/time/TimeSources.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "framework/core/DebugEmpty.h"
#include "platform/JsonDepth.h"

namespace Zentri {
namespace {

using Json = nlohmann::json;

constexpr DateTime FileTimeEpoch(504'911'232'000'000'000, DateTimeKind::Utc);

// A reply is one object of numbers. A service may add members of its own, which are passed over, so a few levels are
// allowed; one nested deeper holds no time, and is refused before the parser builds it.
constexpr std::size_t MostDepth = 8;

// Discarded, as an unparsable text is, when it nests too deep.
Json ParseReply(std::string_view text) {
    return Platform::IsJsonWithin(text, MostDepth) ? Json::parse(text, nullptr, false) : Json(Json::value_t::discarded);
}

// An absent field stays as it is. A number beyond the type's range stops at its end.
template <class Integer>
bool ReadField(const Json& reply, const char* name, Integer& field) {
    const auto found = reply.find(name);
    if (found == reply.end()) return true;
    if (!found->is_number()) return false;
    const double rough = found->template get<double>();
    // A double would drop the last digits of a tick count.
    const bool exact =
        found->is_number_integer() && std::abs(rough) < std::ldexp(1, std::numeric_limits<Integer>::digits);
    field = exact ? found->template get<Integer>() : Engine::Truncate<Integer>(rough);
    return true;
}

}  // namespace

std::optional<TimeVarnholt> TimeVarnholt::Parse(std::string_view argText) {
    DebugEmpty::LogFormat("TimeVarnholt.Parse('{0}')", argText);
    const Json reply = ParseReply(argText);
    TimeVarnholt time;
    // An error body is JSON too, and must not read as the year 1601.
    if (!reply.contains("currentFileTime") || !ReadField(reply, "currentFileTime", time.currentFileTime)) return {};
    return time;
}

DateTime TimeVarnholt::UtcNow() const {
    return currentFileTime < 0 ? DateTime::MinValue : FileTimeEpoch + TimeSpan(currentFileTime);
}

std::optional<TimePellarin> TimePellarin::Parse(std::string_view argText) {
    DebugEmpty::LogFormat("TimePellarin.Parse('{0}')", argText);
    const Json reply = ParseReply(argText);
    TimePellarin time;
    const bool read = ReadField(reply, "day", time.day) && ReadField(reply, "month", time.month) &&
                      ReadField(reply, "year", time.year) && ReadField(reply, "hours", time.hours) &&
                      ReadField(reply, "minutes", time.minutes) && ReadField(reply, "seconds", time.seconds) &&
                      ReadField(reply, "millis", time.millis);
    if (!read || !time.ToDate()) return {};
    return time;
}

std::optional<DateTime> TimePellarin::ToDate() const {
    return DateTime::FromFields(year, month, day, hours, minutes, seconds, millis, DateTimeKind::Utc);
}

}  // namespace Zentri
