#pragma once

#include <cstdint>

#include "engine/scene/Random.h"
#include "tools/playtest/Driver.h"

namespace Playtest {

// Does whatever a hand can do, in any order and without waiting, and watches for a game that is left broken.
class Monkey {
public:
    struct Tally {
        double seconds = 0;
        double gameSeconds = 0;
        int runs = 0;
    };

    Monkey(Driver& driver, std::uint64_t seed) : m_Driver(driver), m_Random(seed) {}

    // Throws when it finds the game broken. It stops early when it has made the game quit.
    Tally Play(double seconds);

private:
    void Act();
    void TapButton();
    void Tap(Engine::Vector2 position);
    void Drag();
    void PressBack();
    void Leave();
    void Windfall();
    Engine::Vector2 AnyPoint();

    // Runs frames, and checks the game after each.
    void Wait(int frames);
    void Check();

    Driver& m_Driver;
    Engine::RandomStream m_Random;
    Tally m_Tally;
    double m_LastFreeAt = 0;
    double m_LastInLobbyAt = 0;
};

}  // namespace Playtest
