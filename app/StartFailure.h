#pragma once

#include <exception>
#include <string>

namespace App {

// Tells the player why the game did not start: on stderr, and in a message box when the failure is one a player can
// act on. The box speaks the language that the player chose in the data folder's save, or else the device's
// (`deviceLanguage`, ISO 639-1).
void ReportStartFailure(const std::exception& error, const std::string& dataFolder, const std::string& deviceLanguage);

// The text of that message box, from the game's localization table. Empty for a failure that is the developer's.
std::string StartFailureText(const std::exception& error, const std::string& dataFolder,
                             const std::string& deviceLanguage);

}  // namespace App
