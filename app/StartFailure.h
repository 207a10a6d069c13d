#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace App {

struct StartFailureBox {
    std::string title, text, button;
};

// Shows the box, and returns once the player has closed it.
using ShowBox = std::function<void(const StartFailureBox& box)>;
void ShowMessageBox(const StartFailureBox& box);

// Tells the player why the game did not start: on stderr, and in a message box when the failure is one a player can
// act on. The box speaks the language that the player chose in the data folder's save, or else the device's
// (`deviceLanguage`, ISO 639-1), and is drawn in a locale of UTF-8 when the machine has one; in English when it has
// none. It closes on SIGINT or SIGTERM once CatchSignals is in place, and this returns.
void ReportStartFailure(const std::exception& error, const std::string& dataFolder, const std::string& deviceLanguage,
                        const ShowBox& show = ShowMessageBox);

// That message box, from the text of the game's localization table; in English when the table is empty or cannot be
// read. The text is empty for a failure that is the developer's.
StartFailureBox MakeStartFailureBox(const std::exception& error, const std::string& dataFolder,
                                    const std::string& deviceLanguage, const std::string& table);

// The box is as wide as its longest line and as high as its lines, and sits in the middle of the screen. So its text
// keeps to lines of at most this many columns, of which a Hangul or Han character takes two, and to this many lines.
constexpr int StartFailureColumns = 64;
constexpr int StartFailureLines = 20;

// The text in lines that keep the box within the screen. A line breaks at a space or after a '/', and a word longer
// than a line between two characters. Of a text of more lines, the first and the last ones stay, with a line of "..."
// for those between; stderr has the whole of it.
std::string FitStartFailureText(std::string_view text);

}  // namespace App
