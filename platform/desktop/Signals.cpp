#include "platform/desktop/Signals.h"

#include <atomic>
#include <csignal>

namespace Platform {
namespace {

std::atomic<bool> s_QuitSignalled = false;

}  // namespace

void CatchSignals() {
    struct sigaction quit = {};
    quit.sa_handler = [](int) { s_QuitSignalled = true; };
    sigaction(SIGINT, &quit, nullptr);
    sigaction(SIGTERM, &quit, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool IsQuitSignalled() {
    return s_QuitSignalled;
}

}  // namespace Platform
