#pragma once

#include <exception>
#include <string>

namespace App {

// Tells the player why the game did not start: on stderr, and in a message box when the failure is one a player can
// act on. The box speaks the language that the player chose in the data folder's save, or else the device's
// (`deviceLanguage`, ISO 639-1).
void ReportStartFailure(const std::exception& error, const std::string& dataFolder, const std::string& deviceLanguage);

struct StartFailureBox {
    std::string title, text, button;
};

// That message box, from the text of the game's localization table; in English when the table is empty or cannot be
// read. The text is empty for a failure that is the developer's.
StartFailureBox MakeStartFailureBox(const std::exception& error, const std::string& dataFolder,
                                    const std::string& deviceLanguage, const std::string& table);

// The box draws the characters of the locale that the environment names, which its toolkit takes while it shows; any
// but ASCII need one of UTF-8. When the environment names none, this names one that the machine has. False when it
// has none, and the box must keep to ASCII.
bool NameAUtf8Locale();

}  // namespace App
