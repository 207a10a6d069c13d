/*
 * Tells whether a callback is already in a list, and describes one for the log by its argument
 * types and its last entry.
 */
#include "framework/core/events/EventEx.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Component.h"

namespace Zentri::EventEx {

bool isAlreadyAdded(std::span<const CallbackList::Entry> arrayCallbacks, const CallbackList& newCallback) {
    const auto wanted = newCallback.Entries();
    // The size test also keeps front() from being reached on an empty list.
    return wanted.size() == 1 &&
           std::ranges::any_of(arrayCallbacks, [&](const auto& held) { return *held == *wanted.front(); });
}

std::string ToLogString(const CallbackList& source, std::initializer_list<const std::type_info*> argumentTypes) {
    if (source.IsEmpty()) return "null";
    std::vector<std::string> names;
    for (const std::type_info* type : argumentTypes) names.push_back(Engine::ComponentType::NameOf(*type));
    // Two types give "<A, B>", and none leaves the brackets out.
    const std::string arguments = names.empty() ? "" : fmt::format("<{}>", fmt::join(names, ", "));
    const CallbackEntry& last = *source.Entries().back();
    return fmt::format("'EventOn{} : Target = [{}], Method = [{}]'", arguments, last.TargetText(), last.MethodText());
}

}  // namespace Zentri::EventEx
