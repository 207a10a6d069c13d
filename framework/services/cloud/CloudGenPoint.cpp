/*
 * Keeps a saved count of points and the date from which the next one is earned, and turns the time
 * since that date into points. Spending out of a full count starts the clock. Update, which waits
 * for the load, pays out what has been earned and refreshes both forms of the remaining time.
 */
#include "framework/services/cloud/CloudGenPoint.h"

#include <algorithm>
#include <cmath>

#include "framework/services/time/TimeManager.h"

namespace Zentri {

CloudGenPoint::CloudGenPoint(const std::string& argKey, int argMaxValue, float argCoolTime, bool argValidateTime)
    : m_iPoint(argKey, CloudPersistence::Latest, 0, 0),
      m_datePointGenStart(argKey + POSTFIX_DATE_KEY, CloudPersistence::Highest, DateTime::MinValue, DateTime::MinValue),
      m_iMaxPoint(argMaxValue),
      m_fCooltime(argCoolTime),
      m_bValidateTime(argValidateTime) {}

bool CloudGenPoint::UsePoint(int argPoint) {
    if (argPoint <= 0 || argPoint > point()) return false;
    const bool wasFull = point() >= m_iMaxPoint;
    m_iPoint.SetValue(point() - argPoint);
    // Only the step from full to below starts the clock: with a maximum of 5, going from 5 to 3
    // sets the date, while 3 to 2 leaves it and keeps the progress made.
    if (wasFull && point() < m_iMaxPoint) m_datePointGenStart.SetValue(TimeManager::Now());
    return true;
}

bool CloudGenPoint::AddPoint(int argPoint) {
    if (argPoint <= 0) return false;
    m_iPoint.SetValue(Engine::Truncate(static_cast<double>(point()) + argPoint));
    return true;
}

void CloudGenPoint::Update() {
    if (!m_iPoint.isLoaded()) return;
    if (point() >= m_iMaxPoint) return SetRemainTime(0);

    const DateTime now = TimeManager::Now();
    double elapsed = (now - m_datePointGenStart.value()).TotalSeconds();
    const double earned = std::floor(elapsed / m_fCooltime);
    if (earned > 0 && !(m_bValidateTime && TimeManager::isExpiredServerTime())) {
        m_iPoint.SetValue(std::min(Engine::Truncate(point() + earned), m_iMaxPoint));
        m_datePointGenStart.SetValue(now);
        elapsed -= earned * m_fCooltime;
    }
    // A clock set back gives more than the cool time and withheld points give less than 0, so both
    // ends are clamped.
    SetRemainTime(std::max(0.0f, std::min(static_cast<float>(m_fCooltime - elapsed), m_fCooltime)));
}

void CloudGenPoint::SetRemainTime(float seconds) {
    m_fPointGenRemainTime = seconds;
    m_iPointGenRemainTime.SetValue(Engine::Truncate(std::ceil(seconds)));
}

}  // namespace Zentri
