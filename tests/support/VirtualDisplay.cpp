/*
 * Starts Xvfb on a display number that the server picks and prints, and puts that number into this
 * process's environment for what starts later. Input goes through xdotool, while pixels are read
 * straight from the server's framebuffer file.
 */
#include "tests/support/VirtualDisplay.h"

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace Testing {
namespace {

constexpr int Width = 1280;
constexpr int Height = 1024;

}  // namespace

// The folder is declared before the server, so it exists when its path is passed and outlives the
// process that writes there.
VirtualDisplay::VirtualDisplay()
    : m_Server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", Width, Height), "-nolisten", "tcp",
                "-noreset", "-fbdir", m_Folder.Path()}) {
    const std::optional<std::string> number = m_Server.ReadLine();
    if (!number) throw std::runtime_error("Xvfb did not start: " + m_Server.Errors());
    setenv("DISPLAY", (':' + *number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

std::string VirtualDisplay::Do(const std::string& arguments) const {
    // The shell splits the arguments, so they may hold quotes. The time limit ends a search for a
    // window that never shows.
    ChildProcess tool({"sh", "-c", "exec timeout 120 xdotool " + arguments});
    const std::string output = tool.ReadLine().value_or("");
    if (tool.Wait() != 0) throw std::runtime_error("xdotool " + arguments + " failed: " + tool.Errors());
    return output;
}

std::string VirtualDisplay::AwaitWindow(const std::string& title) const {
    return Do("search --sync --onlyvisible --name '^" + title + "$'");
}

bool VirtualDisplay::AwaitColor(int x, int y, std::uint32_t color) const {
    // With 10 ms between tries, this gives up after a minute at the least.
    for (int tries = 0; tries < 6000; ++tries) {
        // The server keeps its pixels at the end of this file.
        std::ifstream screen(m_Folder.Path() + "/Xvfb_screen0", std::ios::binary);
        std::uint32_t pixel = 0;
        // Counting from the end avoids the file's header: the last pixel, (1279, 1023), is at -4
        // bytes.
        screen.seekg(((y - Height) * Width + x) * std::streamoff{sizeof pixel}, std::ios::end);
        if (screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel) && (pixel & 0xffffff) == color) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace Testing
