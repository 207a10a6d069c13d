#pragma once

#include "framework/core/data/ProportionalValue.h"

namespace Zentri {

class ColorValue : public ProportionalValue<Engine::Color> {
public:
    ColorValue() = default;
    ColorValue(float newProp, Engine::Color newValue) : ProportionalValue(newProp, newValue, "") {}
};

// Colours along a progress from 0 to 1, each with a weighted share of it. The first and the last share are of one
// colour; every other blends from the colour before it to its own.
class ColorCalculator : public PropotionalValueGroup<Engine::Color, ColorValue> {
public:
    void Describe(Engine::Description& d) { d.Field("m_lstColors", m_lstColors); }

    List* listValues() override { return m_lstColors ? &*m_lstColors : nullptr; }
    void SetListValues(std::optional<List> list) override { m_lstColors = std::move(list); }

    // White for a missing list, and clear for an empty one.
    Engine::Color GetColor(float fProgress);

private:
    std::optional<List> m_lstColors{std::in_place};
};

}  // namespace Zentri
