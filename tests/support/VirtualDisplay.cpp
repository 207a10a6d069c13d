#include "tests/support/VirtualDisplay.h"

#include <cstdlib>
#include <stdexcept>

namespace Testing {

VirtualDisplay::VirtualDisplay()
    : m_Server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}) {
    const std::optional<std::string> number = m_Server.ReadLine();
    if (!number) throw std::runtime_error("Xvfb did not start: " + m_Server.Errors());
    setenv("DISPLAY", (':' + *number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

std::string VirtualDisplay::Do(const std::string& arguments) const {
    ChildProcess tool({"sh", "-c", "exec timeout 120 xdotool " + arguments});
    const std::string output = tool.ReadLine().value_or("");
    if (tool.Wait() != 0) throw std::runtime_error("xdotool " + arguments + " failed: " + tool.Errors());
    return output;
}

std::string VirtualDisplay::AwaitWindow(const std::string& title) const {
    return Do("search --sync --onlyvisible --name '^" + title + "$'");
}

}  // namespace Testing
