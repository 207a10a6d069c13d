#pragma once

#include <limits>
#include <string>

#include "framework/services/cloud/CloudNumber.h"

namespace Zentri {

// Saved points that grow back, one for each cool time, up to a maximum.
class CloudGenPoint {
public:
    static constexpr char POSTFIX_DATE_KEY[] = "_DATE";

    // With `argValidateTime`, nothing grows back while the server's time has expired.
    CloudGenPoint(const std::string& argKey, int argMaxValue, float argCoolTime, bool argValidateTime);

    int point() const { return m_iPoint.value(); }
    ObEncInt& pointObserver() { return m_iPoint.observer(); }
    // Until the next point.
    float remainTime() const { return m_fPointGenRemainTime; }
    ObInt& remainSeconds() { return m_iPointGenRemainTime; }

    // Both refuse an amount below 1. Added points may pass the maximum.
    bool UsePoint(int argPoint);
    bool AddPoint(int argPoint);

    // For the owner to call once a frame. Before the load it would take the unread date for a time long past.
    void Update();

private:
    void SetRemainTime(float seconds);

    CloudObEncInt m_iPoint;
    CloudValueDateTime m_datePointGenStart;
    int m_iMaxPoint;
    float m_fCooltime;
    bool m_bValidateTime;
    float m_fPointGenRemainTime = std::numeric_limits<float>::max();
    ObInt m_iPointGenRemainTime;
};

}  // namespace Zentri
