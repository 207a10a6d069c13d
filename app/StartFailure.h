#pragma once

#include <exception>
#include <string>

namespace App {

// Tells the player why the game did not start: on stderr, and in a message box in the device's language when the
// failure is one a player can act on. `language` is ISO 639-1; `showBox` is false where nobody sits at the machine.
void ReportStartFailure(const std::exception& error, const std::string& language, bool showBox);

// The text of that message box, from the game's localization table. Empty for a failure that is the developer's.
std::string StartFailureText(const std::exception& error, const std::string& language);

}  // namespace App
