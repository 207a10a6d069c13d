#include "framework/core/events/Observable.h"

#include <algorithm>
#include <exception>

#include "engine/scene/Fault.h"
#include "framework/core/DebugEmpty.h"

namespace Zentri {
inline namespace ObservableType {
namespace {

void Warn(const char* pattern, const CallbackEntry& observer) {
    DebugEmpty::LogWarningFormat(pattern, observer.TargetText(), observer.MethodText());
}

}  // namespace

// The walk is by position in the list as it stands at each step, so it sees what the observers add and delete.
void ObserverList::OnChanged() {
    bool dropped = false;
    for (std::size_t i = 0; i < arrayCallbacks.Entries().size(); ++i) {
        const CallbackList::Entry observer = arrayCallbacks.Entries()[i];
        if (Try(*observer)) continue;
        onChanged.Remove({&observer, 1});
        Warn("Removed from observer list. Target = '{0}', Method = '{1}'", *observer);
        dropped = true;
    }
    if (dropped) arrayCallbacks = onChanged;
}

void ObserverList::Add(const CallbackList& callback, bool callbackNow) {
    if (callback.IsEmpty()) return;
    if (EventEx::isAlreadyAdded(arrayCallbacks.Entries(), callback)) {
        Warn("AddObserver is Failed!! already added. Target = '{0}', Method = '{1}'", *callback.Entries().back());
    } else if (callbackNow && !Try(callback)) {
        Warn("Failed add to observer list. Target = '{0}', Method = '{1}'", *callback.Entries().back());
    } else {
        onChanged.Append(callback);
        arrayCallbacks = onChanged;
    }
}

void ObserverList::Delete(const CallbackList& callback) {
    onChanged.Remove(callback.Entries());
    arrayCallbacks = onChanged;
}

bool ObserverList::Try(const CallbackList& callback) {
    const CallbackList held = callback;
    return !held.IsEmpty() && std::ranges::all_of(held.Entries(), [this](const auto& entry) { return Try(*entry); });
}

// The log is silent in a release, and a view that stops following its value is a fault worth hearing of.
bool ObserverList::Try(const CallbackEntry& observer) {
    if (observer.IsTargetGone()) return false;
    try {
        Invoke(observer);
        return true;
    } catch (const std::exception& error) {
        DebugEmpty::LogError(error.what());
        Engine::ReportCurrentException(observer.TargetText());
    } catch (...) {
        Engine::ReportCurrentException(observer.TargetText());
    }
    return false;
}

}  // namespace ObservableType
}  // namespace Zentri
