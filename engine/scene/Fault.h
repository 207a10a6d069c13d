#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// Writes a fault to stderr and passes it to the listener, through which a test or the playtest driver fails.
void ReportFault(const std::string& message);
void SetFaultListener(std::function<void(const std::string&)> listener);

// For use in a catch block.
void ReportCurrentException(std::string_view where);

// Runs game code so that an exception ends that call alone.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportCurrentException(where);
    }
}

}  // namespace Engine
