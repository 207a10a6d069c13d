#pragma once

#include <compare>
#include <functional>
#include <string>
#include <type_traits>

#include "framework/core/events/EventEx.h"
#include "framework/core/text/Format.h"
#include "framework/core/time/DateTime.h"
#include "framework/services/prefs/EncryptPrefs.h"

namespace Zentri {

// One encrypted preference, held as a field. Every read goes to the store, so two values on one key agree.
template <class T>
class PrefsValue {
public:
    PrefsValue(std::string newKey, T defaultValue) : m_szKey(std::move(newKey)), m_currentValue(defaultValue) {}

    T Value() const {
        m_currentValue = FromStored(EncryptPrefs::Get<Stored>(m_szKey, ToStored(m_currentValue)));
        m_bInitialized = true;
        return m_currentValue;
    }

    operator T() const { return Value(); }

    // An equal value is neither written nor announced.
    void SetValue(T value) {
        if (value == (m_bInitialized ? m_currentValue : Value())) return;
        m_currentValue = value;
        EncryptPrefs::Set<Stored>(m_szKey, ToStored(value));
        m_onChanged.Call(value);
    }

    void Subscribe(const EventEx::On<T>& onChanged, bool bCallbackNow) {
        m_onChanged.Add(onChanged);
        if (onChanged && bCallbackNow) onChanged(Value());
    }

    void Unsubscribe(const EventEx::On<T>& onChanged) { m_onChanged.Delete(onChanged); }

    // NaN equals itself here, and comes before every number.
    int CompareTo(const PrefsValue& other) const {
        const T mine = Value();
        const T theirs = other.Value();
        const std::partial_ordering order = mine <=> theirs;
        if (order == std::partial_ordering::unordered) return (mine == mine) - (theirs == theirs);
        return (order > 0) - (order < 0);
    }

    bool Equals(const PrefsValue& other) const { return CompareTo(other) == 0; }
    std::size_t GetHashCode() const { return std::hash<Stored>()(ToStored(Value())); }
    std::string ToString() const { return FormatValue(Value()); }

private:
    // A flag is stored as the int 1 or 0, and a date as its ticks.
    static auto ToStored(T value) {
        if constexpr (std::is_same_v<T, DateTime>) {
            return value.Ticks();
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? 1 : 0;
        } else {
            return value;
        }
    }

    using Stored = decltype(ToStored(T()));

    static T FromStored(Stored stored) {
        if constexpr (std::is_same_v<T, bool>) {
            return stored > 0;
        } else {
            return T(stored);
        }
    }

    std::string m_szKey;
    mutable T m_currentValue;
    mutable bool m_bInitialized = false;
    EventEx::Type<T> m_onChanged;
};

using PrefsInt = PrefsValue<int>;
using PrefsLong = PrefsValue<std::int64_t>;
using PrefsFloat = PrefsValue<float>;
using PrefsBool = PrefsValue<bool>;
using PrefsDateTime = PrefsValue<DateTime>;

}  // namespace Zentri
