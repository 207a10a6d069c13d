/*
 * Counts a text from one number to another over a set time, and uses that to show the account's
 * points. Play only sets the range and the times; OnFrame then works out each number and hands it
 * to Show, which remembers it and writes the text.
 */
#include "game/battle/hud/InterpolaterNumber.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "framework/core/text/Format.h"
#include "game/meta/account/AccountManager.h"

namespace Tessary {

void InterpolaterNumber::Describe(Engine::Description& d) {
    d.Field("TargetText", TargetText);
    d.Field("AutoPlay", AutoPlay);
    d.Field("Duration", Duration);
    d.Field("From", From);
    d.Field("To", To);
    d.Field("Format", Format);
}

void InterpolaterNumber::OnCreate() {
    if (!TargetText) TargetText = Owner().GetComponent<Engine::Text>();
    // With no text to write to, the component switches itself off.
    if (!TargetText) SetEnabled(false);
}

void InterpolaterNumber::OnStart() {
    if (AutoPlay) Play();
}

void InterpolaterNumber::OnFrame() {
    if (!m_bPlay) return;
    const float now = Engine::Time::Now();
    // Decided before the blend below, so the division runs only while the end lies ahead. A
    // Duration of zero therefore goes straight to To.
    m_bPlay = now < m_fEndTime;
    Show(m_bPlay ? Engine::Lerp(From, To, (now - m_fStartTime) / (m_fEndTime - m_fStartTime)) : To);
}

void InterpolaterNumber::Play() {
    m_fValue = From;
    m_bPlay = true;
    m_fStartTime = Engine::Time::Now();
    m_fEndTime = m_fStartTime + Duration;
}

void InterpolaterNumber::Play(float from, float to) {
    From = from;
    To = to;
    Play();
}

void InterpolaterNumber::Play(float from, float to, float duration) {
    Duration = duration;
    Play(from, to);
}

void InterpolaterNumber::SetValue(float value) {
    // A count that is still running is not stopped, but with both ends equal it keeps drawing this
    // same value.
    From = To = value;
    Show(value);
}

void InterpolaterNumber::AddValue(float value) {
    m_bPlay = false;
    From += value;
    To += value;
    Show(m_fValue + value);
}

void InterpolaterNumber::Reset() {
    m_bPlay = false;
    m_fStartTime = m_fEndTime = 0;
    SetValue(0);
}

void InterpolaterNumber::Show(float value) {
    // Stored even without a text, because Play(to) starts from it.
    m_fValue = value;
    if (!TargetText) return;
    // The fraction is cut off, so 12.9 shows as 12.
    TargetText->SetText(Zentri::Format(Format.empty() ? "{0}" : Format, Engine::Truncate<std::int64_t>(value)));
}

void PointText::Describe(Engine::Description& d) {
    d.Required("InterpolaterText", InterpolaterText);
}

void PointText::OnStart() {
    // A new total during a count goes on from the number on screen: at 150 on the way from 100 to
    // 200, a total of 300 counts from 150 to 300.
    const auto count = [this](const auto& points) { InterpolaterText->Play(static_cast<float>(points.Value())); };
    AccountManager::instance()->Point_Observer().AddObserver({this, count}, true);
}

}  // namespace Tessary
