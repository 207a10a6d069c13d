#include "platform/desktop/Signals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace Platform {
namespace {

std::atomic<bool> s_QuitSignalled = false;

// Waits for the child to end, which closes its end of the pipe. False when a quit is signalled first.
bool AwaitEnd(int ended) {
    pollfd end{ended, POLLIN, 0};
    while (!IsQuitSignalled()) {
        const int ready = poll(&end, 1, SignalCheckMilliseconds);
        if (ready > 0 || (ready < 0 && errno != EINTR)) return true;
    }
    return false;
}

// Without a process of its own, it runs in this one, to its end.
bool RunHere(const std::function<void()>& run) {
    run();
    return true;
}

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

bool RunUntilQuitSignalled(const std::function<void()>& run) {
    int ended[2];
    if (pipe2(ended, O_CLOEXEC) != 0) return RunHere(run);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(ended[0]);
        close(ended[1]);
        return RunHere(run);
    }
    if (child == 0) {
        // A group of its own, so that what it starts ends with it; and it ends with this process, however that ends.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        close(ended[0]);
        // What it throws stays in here, where it would run the caller's code twice.
        try {
            run();
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }
    setpgid(child, child);
    close(ended[1]);
    const bool returned = AwaitEnd(ended[0]);
    // Nothing in there is saved, and a SIGTERM could come before it has put back the default action.
    if (!returned) kill(-child, SIGKILL);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
    close(ended[0]);
    return returned;
}

}  // namespace Platform
