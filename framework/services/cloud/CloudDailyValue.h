#pragma once

#include <string>

#include "framework/core/text/NumberExtensions.h"
#include "framework/core/time/DateTimeExtensions.h"
#include "framework/services/cloud/CloudNumber.h"

namespace Zentri {

// A counter that returns to its default on the day after its last change. While it is below the default, an optional
// cool time runs from that change.
template <class T>
class CloudDailyObservableValue final : public CloudObservableValue<T> {
    using Base = CloudObservableValue<T>;

public:
    static constexpr char POSTFIX_DATE_KEY[] = "_DATE";

    CloudDailyObservableValue(std::string key, CloudPersistence persistence, T value, T defaultValue,
                              EventEx::Check<DateTime> timer, float cooltime)
        : Base(key, persistence, value, defaultValue),
          m_dateLastChange(key + POSTFIX_DATE_KEY, CloudPersistence::Highest, DateTime::MinValue, DateTime::MinValue),
          m_fCooltime(cooltime),
          m_timer(std::move(timer)) {}

    DateTime now() const { return m_timer.Call(); }
    float remainInitSec() const { return m_fRemainInitSec; }
    float remainCoolSec() const { return m_fRemainCoolSec; }
    ObEncInt& observerRemainInit() { return m_iRemainInitSec; }
    ObEncInt& observerRemainCool() { return m_iRemainCoolSec; }

    // For the owner to call once a frame. Before the load it would take the unread date for a day long past.
    void Update() {
        if (!this->isLoaded()) return;
        UpdateDay();
        if (m_fCooltime > 0) UpdateCoolTime();
    }

private:
    void Assign(T newValue) override {
        Base::Assign(newValue);
        m_dateLastChange.SetValue(now());
    }

    void UpdateDay() {
        m_fRemainInitSec = DateTimeExtensions::RemainSecondsUntilTomorrow(now());
        m_iRemainInitSec.SetValue(FloatExtensions::RemainSecondsToInt(m_fRemainInitSec));
        if (DateTimeExtensions::HasDayPassed(m_dateLastChange.value(), now())) this->SetValue(this->defaultValue());
    }

    void UpdateCoolTime() {
        if (this->value() >= this->defaultValue()) return;
        m_fRemainCoolSec = DateTimeExtensions::RemainSeconds(now(), m_dateLastChange.value().AddSeconds(m_fCooltime));
        m_iRemainCoolSec.SetValue(FloatExtensions::RemainSecondsToInt(m_fRemainCoolSec));
    }

    // It answers the broadcasts itself, straight after the number.
    CloudValueDateTime m_dateLastChange;
    float m_fCooltime;
    float m_fRemainInitSec = 0;
    float m_fRemainCoolSec = 0;
    ObEncInt m_iRemainInitSec;
    ObEncInt m_iRemainCoolSec;
    EventEx::TypeCheck<DateTime> m_timer;
};

using CloudDailyObEncInt = CloudDailyObservableValue<int>;

}  // namespace Zentri
