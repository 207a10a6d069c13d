#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Description.h"
#include "framework/core/events/Callback.h"

namespace Engine {
class Text;
}

namespace Zentri {

// A number that counts towards its target in a text, in a colour that tells up from down. Its owner calls UpdateValue
// and UpdateColor each frame. Any text may be null.
class DelayValue {
public:
    using ValueFormatter = Callback<std::string(std::int64_t)>;

    void Describe(Engine::Description& d);

    float duration() const { return m_fDuration; }
    void SetDuration(float duration) { m_fDuration = duration; }
    const Engine::Color& defaultColor() const { return m_colDefault; }
    void SetDefaultColor(const Engine::Color& color) { m_colDefault = color; }
    const Engine::Color& positiveColor() const { return m_colPositive; }
    void SetPositiveColor(const Engine::Color& color) { m_colPositive = color; }
    const Engine::Color& negativeColor() const { return m_colNegative; }
    void SetNegativeColor(const Engine::Color& color) { m_colNegative = color; }
    bool unscaledTime() const { return m_bUnscaledTime; }
    void SetUnscaledTime(bool unscaled) { m_bUnscaledTime = unscaled; }
    // Without one the number is shown with group separators.
    const ValueFormatter& valueFormatter() const { return m_valueFormatter; }
    void SetValueFormatter(ValueFormatter formatter) { m_valueFormatter = std::move(formatter); }

    std::int64_t curValue() const { return m_iCurValue; }
    float currentTime() const;

    // Begins a count, which shows from the next UpdateValue.
    void SetDelayValue(std::int64_t iDestValue) { SetDelayValue(m_iCurValue, iDestValue); }
    void SetDelayValue(std::int64_t iStartValue, std::int64_t iDestValue);
    void SetDelayValue(std::int64_t iStartValue, std::int64_t iDestValue, const Engine::Color& colValue);
    // Shows the value at once.
    void SetValue(std::int64_t iValue, Engine::Text* textUI);

    void ApplyText(Engine::Text* textUI) const;
    void UpdateValue(Engine::Text* textUI);
    void UpdateColor(Engine::Text* textUI) const { UpdateColor(textUI, m_colDefault); }
    // `colValue` is the colour at rest.
    void UpdateColor(Engine::Text* textUI, const Engine::Color& colValue) const;

    static std::int64_t LerpValue(std::int64_t iCurValue, std::int64_t iDestValue, float fStartTime, float fDuration,
                                  float currentTime);

private:
    float m_fDuration = 0;
    Engine::Color m_colDefault = Engine::Color::Clear;
    Engine::Color m_colPositive = Engine::Color::Clear;
    Engine::Color m_colNegative = Engine::Color::Clear;
    bool m_bUnscaledTime = false;
    float m_fStartTime = 0;
    std::int64_t m_iStartValue = 0;
    std::int64_t m_iDestValue = 0;
    std::int64_t m_iCurValue = 0;
    float m_fColorEndTime = 0;
    Engine::Color m_colorDelay = Engine::Color::Clear;
    ValueFormatter m_valueFormatter;
};

}  // namespace Zentri
