#pragma once

#include <chrono>
#include <string>

#include "platform/desktop/TemporaryFolder.h"
#include "tools/playtest/Interpreter.h"

namespace Bench {

template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The processor time of the whole process, which a busy machine does not stretch as it does the wall clock.
double ProcessorSeconds();

template <class Work>
double ProcessorSecondsOf(Work&& work) {
    const double start = ProcessorSeconds();
    work();
    return ProcessorSeconds() - start;
}

// The real game under the playtest driver. A process has one, which the benchmarks share.
class Game {
public:
    enum class Skills { Silent, AtMaximum };

    static Game& Get();

    // Throws when the command fails.
    Playtest::Answer Do(const std::string& command);
    Playtest::Driver& Driver() { return m_Driver; }

    // Leaves whatever run is under way, and starts a new one with a player who cannot be hurt.
    void StartRun(int stageID);
    // The same without waves and drops.
    void StartEmptyRun(Skills skills);
    void LeaveRun();

    // A second of frames, in which the thumb circles and plain chasers are added until `crowd` are alive.
    void RunSecond(int crowd);

private:
    Game();

    Platform::TemporaryFolder m_DataFolder;
    Playtest::Driver m_Driver;
};

}  // namespace Bench
