/*
 * Steps a group of routines together until none goes on.
 */
#include "framework/core/extensions/EnumerableExtensions.h"

namespace Zentri::EnumerableExtensions {

bool StepAll(std::span<Engine::SteppedRoutine> enumerators) {
    bool anyGoesOn = false;
    // `|=` does not short-circuit, so a routine that goes on can't keep the later ones from their
    // step.
    for (Engine::SteppedRoutine& routine : enumerators) anyGoesOn |= routine.Step();
    return anyGoesOn;
}

Engine::Routine CoWaitEnumerators(std::vector<Engine::SteppedRoutine> enumerators) {
    while (StepAll(enumerators)) co_await Engine::NextFrame();
}

}  // namespace Zentri::EnumerableExtensions
