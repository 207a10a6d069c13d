/*
 * Shows a number that runs from a start to a target over a set time, with a colour for the
 * direction. SetDelayValue only records the count and its times; the per-frame calls to
 * UpdateValue and UpdateColor work out the present state from the clock. No progress is summed up
 * from frame to frame, so a slow frame does not delay the end.
 */
#include "framework/core/behaviours/DelayValue.h"

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "framework/core/text/NumberExtensions.h"

namespace Zentri {
namespace {

// How long the colour of a count outlasts it.
constexpr float ColorLinger = 0.2f;

}  // namespace

void DelayValue::Describe(Engine::Description& d) {
    d.Field("m_fDuration", m_fDuration);
    d.Field("m_colDefault", m_colDefault);
    d.Field("m_colPositive", m_colPositive);
    d.Field("m_colNegative", m_colNegative);
    d.Field("m_bUnscaledTime", m_bUnscaledTime);
}

// A count keeps its start and end times on the clock that was chosen when it began, so the choice
// should change only between counts.
float DelayValue::currentTime() const {
    return m_bUnscaledTime ? Engine::Time::RealNow() : Engine::Time::Now();
}

void DelayValue::SetDelayValue(std::int64_t iStartValue, std::int64_t iDestValue) {
    const Engine::Color& changing = iDestValue > iStartValue ? m_colPositive : m_colNegative;
    SetDelayValue(iStartValue, iDestValue, iDestValue == iStartValue ? m_colDefault : changing);
}

void DelayValue::SetDelayValue(std::int64_t iStartValue, std::int64_t iDestValue, const Engine::Color& colValue) {
    m_fStartTime = currentTime();
    m_iStartValue = iStartValue;
    m_iDestValue = iDestValue;
    m_colorDelay = colValue;
    // With a duration of 1 the colour stays for 1.2 from the start, so it is still there when the
    // target number appears.
    m_fColorEndTime = m_fStartTime + m_fDuration + ColorLinger;
}

void DelayValue::SetValue(std::int64_t iValue, Engine::Text* textUI) {
    // Setting both values alike also ends a running count, since UpdateValue then has nothing to
    // do. The colour of that count still runs out its time.
    m_iDestValue = m_iCurValue = iValue;
    ApplyText(textUI);
}

void DelayValue::ApplyText(Engine::Text* textUI) const {
    if (!textUI) return;
    textUI->SetText(m_valueFormatter ? m_valueFormatter(m_iCurValue) : LongExtensions::ToStringWithComma(m_iCurValue));
}

void DelayValue::UpdateValue(Engine::Text* textUI) {
    if (m_iCurValue == m_iDestValue) return;
    const std::int64_t value = LerpValue(m_iStartValue, m_iDestValue, m_fStartTime, m_fDuration, currentTime());
    // The text is set anew only when the whole number has changed, which spares the formatting in
    // frames between two steps.
    if (std::exchange(m_iCurValue, value) != value) ApplyText(textUI);
}

void DelayValue::UpdateColor(Engine::Text* textUI, const Engine::Color& colValue) const {
    if (!textUI) return;
    const Engine::Color& color = m_fColorEndTime > currentTime() ? m_colorDelay : colValue;
    if (textUI->GetColor() != color) textUI->SetColor(color);
}

// The distance is unsigned, since it may not fit a signed number.
std::int64_t DelayValue::LerpValue(std::int64_t iCurValue, std::int64_t iDestValue, float fStartTime, float fDuration,
                                   float currentTime) {
    // A duration of 0 or less counts as finished, which also avoids the division by zero.
    const float t = fDuration > 0 ? Engine::Clamp01((currentTime - fStartTime) / fDuration) : 1;
    // The target is returned as it is, because a float cannot hold every large distance exactly.
    if (t >= 1) return iDestValue;
    const auto from = static_cast<std::uint64_t>(iCurValue);
    const auto to = static_cast<std::uint64_t>(iDestValue);
    const bool rising = iDestValue > iCurValue;
    // From 100 to 60 with a quarter of the time gone, the distance is 40 and the part gone is 10,
    // which gives 90.
    const auto gone = Engine::Truncate<std::uint64_t>(t * static_cast<float>(rising ? to - from : from - to));
    return static_cast<std::int64_t>(rising ? from + gone : from - gone);
}

}  // namespace Zentri
