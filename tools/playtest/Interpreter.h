#pragma once

#include <istream>

#include "tools/playtest/Command.h"

namespace Playtest {

enum class OnFailure { Stop, GoOn };

// Carries out one command. A failure is in the answer.
Answer Execute(Driver& driver, Arguments& arguments);

// Carries out a command a line and answers each on standard output, then shuts the game down. False when a failure
// stopped it, or when there was a fault that no answer told of.
bool Interpret(Driver& driver, std::istream& input, OnFailure onFailure);

}  // namespace Playtest
