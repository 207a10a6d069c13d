#pragma once

#include <cstdint>

#include "tests/support/ChildProcess.h"

namespace Testing {

// An X server in memory, 1280x1024, which becomes the display of this process and its children.
class VirtualDisplay {
public:
    VirtualDisplay();

    // Runs xdotool with these arguments, and returns the first line that it prints. Throws when it fails.
    std::string Do(const std::string& arguments) const;
    // Waits for a window of that title to be on show, and returns its id.
    std::string AwaitWindow(const std::string& title) const;
    // Waits for the pixel, counted from the display's upper left, to be 0xRRGGBB. False when it never is.
    bool AwaitColor(int x, int y, std::uint32_t color) const;

private:
    TemporaryFolder m_Folder;
    ChildProcess m_Server;
};

}  // namespace Testing
