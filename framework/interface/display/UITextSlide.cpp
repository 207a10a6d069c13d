/*
 * Animates a number in a text widget and tints it while it moves. SetDelayValue records the start,
 * target, time and tint. UpdateValue then interpolates on each frame, and once the target is
 * reached it waits for the tint to run out and restores the default colour. The widget and its
 * default colour are fetched on first use through CheckInitialize. The money variant reuses all
 * this and only supplies its own formatter.
 */
#include "framework/interface/display/UITextSlide.h"

#include <cmath>
#include <limits>

#include "engine/scene/Time.h"
#include "framework/core/text/NumberExtensions.h"

namespace Zentri {
namespace {

// The tint outlasts the slide by this long.
constexpr float TintSeconds = 0.2f;

// An int rounds down, so a falling one leaves its start at once. A long rounds towards its start.
template <class T>
T Interpolate(T start, T dest, float startTime, float duration, float now) {
    // Without a positive duration the slide counts as finished, which also avoids a division by
    // zero.
    const float t = duration > 0 ? (now - startTime) / duration : 1;
    if (t >= 1) return dest;
    if (!(t > 0)) return start;
    const double distance = t * (static_cast<double>(dest) - static_cast<double>(start));
    // From 10 to 5 at t = 0.1 the distance is -0.5: an int floors it to -1 and shows 9, a long
    // cuts it to 0 and stays at 10.
    const auto covered = Engine::Truncate<std::int64_t>(std::is_same_v<T, int> ? std::floor(distance) : distance);
    // Added as unsigned, where wrapping is defined, then cast back.
    return static_cast<T>(static_cast<std::uint64_t>(start) + static_cast<std::uint64_t>(covered));
}

}  // namespace

template <class T>
const UITextSlide<T>::Lerp UITextSlide<T>::s_lerpSlider = &Interpolate<T>;

template <class T>
Engine::Text* UITextSlide<T>::uiText() {
    CheckInitialize();
    return m_text;
}

template <class T>
Engine::Color UITextSlide<T>::defaultColor() {
    CheckInitialize();
    return m_colorDefault;
}

template <class T>
void UITextSlide<T>::SetDefaultColor(const Engine::Color& color) {
    // Paint comes first because it may trigger the first initialization, which would overwrite
    // m_colorDefault with the widget's old colour.
    Paint(color);
    m_colorDefault = color;
}

template <class T>
void UITextSlide<T>::SetValue(T newValue) {
    m_destValue = m_curValue = newValue;
    ApplyText();
}

template <class T>
void UITextSlide<T>::SetDelayValue(T startValue, T destValue) {
    SetDelayValue(startValue, destValue, destValue > startValue ? m_colPositive : m_colNegative);
}

template <class T>
void UITextSlide<T>::SetDelayValue(T startValue, T destValue, const Engine::Color& colValue) {
    if (startValue == destValue) return;
    // SetValue makes the target equal to the start, so the real target must be stored after it.
    SetValue(startValue);
    m_fStartTime = Now();
    m_startValue = startValue;
    m_destValue = destValue;
    m_colorDelay = colValue;
    m_fColorEndTime = m_fStartTime + m_fDuration + TintSeconds;
}

template <class T>
void UITextSlide<T>::ApplyText() {
    // uiText() runs before the formatter is tested, so one installed by InitializeText already
    // serves the first text.
    if (Engine::Text* text = uiText())
        text->SetText(m_valueFormatter ? m_valueFormatter(m_curValue) : std::to_string(m_curValue));
}

template <class T>
void UITextSlide<T>::Describe(Engine::Description& d) {
    d.Field("m_fDuration", m_fDuration);
    d.Field("m_colPositive", m_colPositive);
    d.Field("m_colNegative", m_colNegative);
    d.Field("m_bUnscaledTime", m_bUnscaledTime);
    d.Handler("SetDelayValue", &UITextSlide::SlideTo);
}

template <class T>
void UITextSlide<T>::InitializeText() {
    if (!m_text) m_text = Owner().template GetComponent<Engine::Text>();
    if (m_text) m_colorDefault = m_text->GetColor();
}

template <class T>
void UITextSlide<T>::CheckInitialize() {
    // The flag is raised before the call, so an InitializeText that reaches uiText() does not
    // recurse.
    if (!std::exchange(m_bInitialized, true)) InitializeText();
}

template <class T>
void UITextSlide<T>::UpdateValue() {
    if (m_curValue == m_destValue) {
        if (m_fColorEndTime >= Now()) return;
        // Keeps the default colour from being painted again on every idle frame.
        m_fColorEndTime = std::numeric_limits<float>::max();
        Paint(defaultColor());
    } else if (const T value = s_lerpSlider(m_startValue, m_destValue, m_fStartTime, m_fDuration, Now());
               value != m_curValue) {
        m_curValue = value;
        ApplyText();
        Paint(m_colorDelay);
    }
}

template <class T>
void UITextSlide<T>::Paint(const Engine::Color& color) {
    if (Engine::Text* text = uiText()) text->SetColor(color);
}

template <class T>
float UITextSlide<T>::Now() const {
    return m_bUnscaledTime ? Engine::Time::RealNow() : Engine::Time::Now();
}

template class UITextSlide<int>;
template class UITextSlide<std::int64_t>;

void UITextSliderMoney::Initialize(std::int64_t curValue, ValueFormatter newFormat, std::string newCurrency) {
    m_moneyFormatter = std::move(newFormat);
    // Formatter and postfix are both in place before SetValue writes the first text.
    UseMoneyText();
    m_szPostfix = std::move(newCurrency);
    SetValue(curValue);
}

void UITextSliderMoney::Describe(Engine::Description& d) {
    UITextSlide::Describe(d);
    d.Field("m_szPostfix", m_szPostfix);
}

void UITextSliderMoney::InitializeText() {
    UITextSlide::InitializeText();
    if (!valueFormatter()) UseMoneyText();
}

void UITextSliderMoney::UseMoneyText() {
    // Format and postfix are read at each call, so a new currency appears with the next ApplyText.
    // The lambda holds this and must not outlive the object.
    SetValueFormatter([this](std::int64_t value) {
        return (m_moneyFormatter ? m_moneyFormatter(value) : LongExtensions::ToStringWithComma(value)) + m_szPostfix;
    });
}

}  // namespace Zentri
