#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Zentri {

// A number in the text widget on this object that slides to a new value, tinted by the direction of the change.
// T is int or std::int64_t.
template <class T>
class UITextSlide : public Engine::Component {
public:
    using ValueFormatter = std::function<std::string(T)>;
    using Lerp = T (*)(T start, T dest, float startTime, float duration, float now);

    static const Lerp s_lerpSlider;

    T curValue() const { return m_curValue; }
    float duration() const { return m_fDuration; }
    void SetDuration(float seconds) { m_fDuration = seconds; }
    const Engine::Color& positiveColor() const { return m_colPositive; }
    void SetPositiveColor(const Engine::Color& color) { m_colPositive = color; }
    const Engine::Color& negativeColor() const { return m_colNegative; }
    void SetNegativeColor(const Engine::Color& color) { m_colNegative = color; }
    bool unscaledTime() const { return m_bUnscaledTime; }
    void SetUnscaledTime(bool unscaled) { m_bUnscaledTime = unscaled; }
    const ValueFormatter& valueFormatter() const { return m_valueFormatter; }
    void SetValueFormatter(ValueFormatter formatter) { m_valueFormatter = std::move(formatter); }
    Engine::Text* uiText();
    Engine::Color defaultColor();
    void SetDefaultColor(const Engine::Color& color);

    // At once.
    void SetValue(T newValue);
    // A slide between equal values does nothing at all.
    void SetDelayValue(T newValue) { SetDelayValue(m_curValue, newValue); }
    void SetDelayValue(T startValue, T destValue);
    void SetDelayValue(T startValue, T destValue, const Engine::Color& colValue);
    void ApplyText();

    void Describe(Engine::Description& d) override;
    void OnFrame() override { UpdateValue(); }

protected:
    // Once, on first use.
    virtual void InitializeText();

private:
    void CheckInitialize();
    void UpdateValue();
    void Paint(const Engine::Color& color);
    float Now() const;
    // Scene data carries no wider number.
    void SlideTo(int value) { SetDelayValue(value); }

    float m_fDuration = 1;
    Engine::Color m_colPositive = Engine::Color::Green;
    Engine::Color m_colNegative = Engine::Color::Red;
    bool m_bUnscaledTime = false;

    Engine::Handle<Engine::Text> m_text;
    float m_fStartTime = 0;
    T m_startValue = 0;
    T m_destValue = 0;
    T m_curValue = 0;
    float m_fColorEndTime = 0;
    Engine::Color m_colorDefault;
    Engine::Color m_colorDelay;
    bool m_bInitialized = false;
    ValueFormatter m_valueFormatter;
};

extern template class UITextSlide<int>;
extern template class UITextSlide<std::int64_t>;

class UITextSlideInt : public UITextSlide<int> {};

// "1,234,567 G"
class UITextSliderMoney : public UITextSlide<std::int64_t> {
public:
    const std::string& currency() const { return m_szPostfix; }
    void SetCurrency(std::string postfix) { m_szPostfix = std::move(postfix); }
    // Without a format the number is grouped by thousands.
    void Initialize(std::int64_t curValue, ValueFormatter newFormat, std::string newCurrency);

    void Describe(Engine::Description& d) override;

protected:
    void InitializeText() override;

private:
    void UseMoneyText();

    std::string m_szPostfix;
    ValueFormatter m_moneyFormatter;
};

// A widget without a slide for T shows the final value at once, and a missing one is skipped.
namespace UITextSliderExtensions {

template <class T>
void SafeSetDelayValue(Engine::Text* text, T startValue, T destValue) {
    if (!text) return;
    auto* slide = text->Owner().GetComponent<UITextSlide<T>>();
    if (slide) return slide->SetDelayValue(startValue, destValue);
    text->SetText(std::to_string(destValue));
}

template <class T>
void SafeSetValue(Engine::Text* text, T value) {
    if (!text) return;
    auto* slide = text->Owner().GetComponent<UITextSlide<T>>();
    if (slide) return slide->SetValue(value);
    text->SetText(std::to_string(value));
}

}  // namespace UITextSliderExtensions
}  // namespace Zentri
