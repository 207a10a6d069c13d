#pragma once

#include <atomic>

#include "framework/core/events/EventEx.h"

namespace Zentri::EventEx {

// A value whose real changes run one updater and then the observers.
template <class T>
class Value {
public:
    constexpr Value() = default;
    constexpr explicit Value(T initValue) : m_value(std::move(initValue)) {}

    const T& value() const { return m_value; }

    void SetValue(const T& value) {
        if (m_value == value) return;
        m_value = value;
        m_updater.Call();
        // A copy, so that every observer hears this change even if an earlier one makes another.
        m_callback.Call(T(m_value));
    }

    void SetUpdater(On<> newUpdater, bool bUpdateNow) {
        m_updater.Set(std::move(newUpdater));
        if (bUpdateNow) m_updater.Call();
    }

    void DelUpdater() { m_updater.DeleteAll(); }

    void AddObserver(const On<T>& callback, bool bCallbackNow) {
        m_callback.Add(callback);
        if (bCallbackNow) callback(T(m_value));
    }

    void DelObserver(const On<T>& callback) { m_callback.Delete(callback); }

private:
    T m_value{};
    Type<> m_updater;
    Type<T> m_callback;
};

// A value that any thread may set. Its observers hear of it on the main thread, when the owner calls Update.
template <class T>
class ValueThreadSafe : private Value<T> {
public:
    constexpr explicit ValueThreadSafe(T initValue = T()) : Value<T>(initValue), m_valueThread(initValue) {}

    // These two are for any thread, and all the rest for the main thread.
    T value() const { return m_valueThread; }
    void SetValue(T value) { m_valueThread = value; }

    // As last published.
    const T& valueSync() const { return Value<T>::value(); }
    void Update() { Value<T>::SetValue(value()); }

    using Value<T>::SetUpdater;
    using Value<T>::DelUpdater;
    using Value<T>::AddObserver;
    using Value<T>::DelObserver;

private:
    std::atomic<T> m_valueThread;
};

}  // namespace Zentri::EventEx
