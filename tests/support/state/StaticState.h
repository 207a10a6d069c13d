#pragma once

#include <functional>
#include <tuple>

namespace Testing {

// Much state is static and lasts for the whole run: subscribers of program-wide events, one-instance services, flags
// that a service sets once. A test program runs many tests in one process, so each layer registers here how to put its
// state back as a new run finds it. It is put back before each test starts, and again as an engine test ends, before
// its objects are torn down, so that nothing a test subscribed is raised once what it captured has gone.
// Returns true, for use as the initializer of a static.
bool ResetBetweenTests(std::function<void()> reset);
void ResetStaticState();

// Puts each static back as it was when this was called. Called from the initializer of a static defined after their
// headers, that is as the program started: an event without subscribers, a value with only its own observers.
template <class... State>
bool RestoreBetweenTests(State&... state) {
    return ResetBetweenTests([&state..., initial = std::tuple<State...>(state...)] { std::tie(state...) = initial; });
}

}  // namespace Testing
