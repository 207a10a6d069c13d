/*
 * Sends a fault to stderr and then to the one listener, if set, and turns a caught exception into
 * such a fault.
 */
#include "engine/scene/Fault.h"

#include <fmt/core.h>

#include <cstdio>
#include <exception>

namespace Engine {
namespace {

std::function<void(const std::string&)> s_Listener;

}  // namespace

void ReportFault(const std::string& message) {
    std::fprintf(stderr, "tessary: %s\n", message.c_str());
    if (s_Listener) s_Listener(message);
}

void SetFaultListener(std::function<void(const std::string&)> listener) {
    s_Listener = std::move(listener);
}

void ReportCurrentException(std::string_view where) {
    try {
        // Rethrows the exception being handled to learn its type; with none being handled, this
        // ends the program.
        throw;
    } catch (const std::exception& error) {
        ReportFault(fmt::format("{}: {}", where, error.what()));
    } catch (...) {
        ReportFault(fmt::format("{}: unknown exception", where));
    }
}

}  // namespace Engine
