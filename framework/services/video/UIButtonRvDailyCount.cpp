/*
 * Shows a daily count on a video button by observing the value that SetDailyValue attaches. The
 * value's three observers lead to OnCount, OnRemainInit and OnRemainCool, and the first two write
 * to whichever optional texts and objects are set. Attaching a new value first releases the former
 * one, and so does destruction, so at most one value reports to the button.
 */
#include "framework/services/video/UIButtonRvDailyCount.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/interface/widgets/WidgetExtensions.h"

namespace Zentri {
namespace {

// Replaces each occurrence, searching again from the start after every change. This ends because
// the digits put in never contain a symbol, but an empty symbol would be found forever. With the
// values 3 and 5, "CUR_VALUE/MAX_VALUE" becomes "3/5".
void FillIn(std::string& text, std::string_view symbol, int value) {
    for (std::size_t at; (at = text.find(symbol)) != std::string::npos;) {
        text.replace(at, symbol.size(), std::to_string(value));
    }
}

}  // namespace

void UIButtonRvDailyCount::SetDailyValue(CloudDailyObEncInt* dailyCount) {
    if (!dailyCount) return;
    ReleaseDailyValue();
    // Set before the observers are added, because OnCount reads the maximum through this field.
    m_dailyCount = dailyCount;
    dailyCount->observer().AddObserver({this, &UIButtonRvDailyCount::OnCount}, true);
    dailyCount->observerRemainInit().AddObserver({this, &UIButtonRvDailyCount::OnRemainInit}, true);
    dailyCount->observerRemainCool().AddObserver({this, &UIButtonRvDailyCount::OnRemainCool}, true);
}

void UIButtonRvDailyCount::Describe(Engine::Description& d) {
    UIButtonRV::Describe(d);
    d.Field("m_objInCount", m_objInCount);
    d.Field("m_objNoCount", m_objNoCount);
    d.Field("m_txtRemainCount", m_txtRemainCount);
    d.Field("m_szRemainCountFormat", m_szRemainCountFormat);
    d.Field("m_txtInitTime", m_txtInitTime);
    d.Field("m_btnInCount", m_btnInCount);
    d.Field("m_eventOnInCount", m_eventOnInCount);
}

void UIButtonRvDailyCount::OnStart() {
    UIButtonRV::OnStart();
    ButtonEx::AddListnerOnClick(m_btnInCount, EventEx::On<>(this, [this] { m_eventOnInCount.Invoke(); }), true);
}

void UIButtonRvDailyCount::OnDestroy() {
    UIButtonRV::OnDestroy();
    ReleaseDailyValue();
}

void UIButtonRvDailyCount::ReleaseDailyValue() {
    // Nothing is attached before the first SetDailyValue or after an earlier release, so a
    // repeated call is harmless.
    if (!m_dailyCount) return;
    m_dailyCount->observer().DelObserver({this, &UIButtonRvDailyCount::OnCount});
    m_dailyCount->observerRemainInit().DelObserver({this, &UIButtonRvDailyCount::OnRemainInit});
    m_dailyCount->observerRemainCool().DelObserver({this, &UIButtonRvDailyCount::OnRemainCool});
    m_dailyCount = nullptr;
}

void UIButtonRvDailyCount::OnCount(const ObEncInt& count) {
    if (m_txtRemainCount) {
        std::string text = m_szRemainCountFormat;
        FillIn(text, SYMBOL_CUR_VALUE, count.Value());
        FillIn(text, SYMBOL_MAX_VALUE, m_dailyCount->defaultValue());
        m_txtRemainCount->SetText(std::move(text));
    }
    // Exactly one of the two conditions holds for any count, so the two objects are never both
    // shown. A count of 0 or below shows the second.
    if (m_objInCount) m_objInCount->SetActive(count.Value() > 0);
    if (m_objNoCount) m_objNoCount->SetActive(count.Value() <= 0);
}

void UIButtonRvDailyCount::OnRemainInit(const ObEncInt& seconds) {
    if (m_txtInitTime)
        m_txtInitTime->SetText(IntExtensions::FromSecondsToText(seconds.Value(), TimeFormat::DefaultHours));
}

}  // namespace Zentri
