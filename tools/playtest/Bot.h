#pragma once

#include <vector>

#include "tools/playtest/Driver.h"

namespace Playtest {

// Plays a run by the pointer alone, and knows only what is on the screen.
class Bot {
public:
    // One dodges and collects, and the other holds the thumb unmoved. Both answer the choices.
    enum class Style { kite, still };

    Bot(Driver& driver, Style style) : m_Driver(driver), m_Style(style) {}

    // Stops early when the result window opens. The thumb is lifted at the end.
    void Play(double seconds);

    // The seconds of play at which it paid for a card or a property.
    const std::vector<float>& LevelUpTimes() const { return m_LevelUpTimes; }
    int ArtifactsMet() const { return m_ArtifactsMet; }

private:
    // False when no window asks anything.
    bool AnswerWindow();
    void PickCard();
    void PickProperty();
    void PlaceArtifact();
    void Steer();
    void LiftThumb();

    Driver& m_Driver;
    Style m_Style;
    Engine::Vector2 m_Heading{0};
    std::vector<float> m_LevelUpTimes;
    int m_ArtifactsMet = 0;
};

}  // namespace Playtest
