#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/core/events/ObservableNumber.h"
#include "framework/core/time/DateTime.h"
#include "framework/services/cloud/CloudValue.h"
#include "framework/services/prefs/EncryptPrefs.h"

namespace Zentri {

// A saved number or flag that displays can follow. It reads 0 until its first load. The constructor's `value` is what
// the cloud side starts with, and `defaultValue` what a key with nothing stored loads as.
template <class T>
class CloudObservableValue : public CloudValue {
public:
    CloudObservableValue(std::string key, CloudPersistence persistence, T value, T defaultValue) {
        WhenInitialized([=, this] { m_cloudValue = CreateCloudSide({key, persistence, value, defaultValue}); });
    }

    T value() const { return m_observer.Value(); }
    T defaultValue() const { return m_cloudValue ? std::get<T>(m_cloudValue->defaultValue) : T(); }
    ObservableNumber<T>& observer() { return m_observer; }

    // Writes the local mirror at once, loaded or not.
    void SetValue(T newValue) {
        Assign(Within(newValue));
        WriteMirror();
    }

    // From now on every load, from a save or a backup, and every write hold the value within [lowest, highest], so
    // that no shape of a stored number reaches play, nor goes back into a save. A float that is no number is `lowest`.
    void KeepWithin(T lowest, T highest) { m_range = {lowest, highest}; }

    // A restore refuses a backup whose value `accepts` turns down.
    void GuardRestore(std::function<bool(T)> accepts) {
        CloudValue::CheckRestored([accepts = std::move(accepts)](const Platform::CloudVariable::Value& restored) {
            const T* value = std::get_if<T>(&restored);
            return value && accepts(*value);
        });
    }

protected:
    virtual void Assign(T newValue) { m_observer.SetValue(newValue); }

    void CommitCloud() override { m_cloudValue->value = value(); }
    void PullCloud() override { m_observer.SetValue(Within(std::get<T>(m_cloudValue->value))); }
    void PushLocal() override { EncryptPrefs::Set<T>(key(), value()); }
    void PullLocal() override { m_observer.SetValue(Within(EncryptPrefs::Get<T>(key(), defaultValue()))); }

private:
    T Within(T stored) const {
        if (!m_range) return stored;
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(stored)) return m_range->first;
        }
        return std::clamp(stored, m_range->first, m_range->second);
    }

    ObservableNumber<T> m_observer;
    std::optional<std::pair<T, T>> m_range;
};

using CloudObEncInt = CloudObservableValue<int>;
using CloudObEncLong = CloudObservableValue<std::int64_t>;
using CloudObEncFloat = CloudObservableValue<float>;
using CloudObEncDouble = CloudObservableValue<double>;
using CloudObEncBool = CloudObservableValue<bool>;

// A saved date, by the same rules. It is stored as its ticks.
class CloudValueDateTime final : public CloudValue {
public:
    CloudValueDateTime(std::string key, CloudPersistence persistence, DateTime value, DateTime defaultValue);

    DateTime value() const { return m_localValue; }
    DateTime defaultValue() const;
    void SetValue(DateTime newValue);

private:
    void CommitCloud() override;
    void PullCloud() override;
    void PushLocal() override;
    void PullLocal() override;

    DateTime m_localValue;
};

}  // namespace Zentri
