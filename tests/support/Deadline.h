#pragma once

#include <unistd.h>

#include <csignal>

namespace Testing {

// While this lives, a call that blocks, on a pipe's other end say, ends the test's process within seconds instead of
// holding the whole run until its time limit.
class Deadline {
public:
    explicit Deadline(unsigned seconds = 10) {
        // The error stream as it is now, since a test may capture it later.
        s_Errors = dup(STDERR_FILENO);
        std::signal(SIGALRM, [](int) {
            constexpr char Message[] = "a call blocked past its deadline\n";
            [[maybe_unused]] const ssize_t written = write(s_Errors, Message, sizeof Message - 1);
            _exit(1);
        });
        alarm(seconds);
    }
    ~Deadline() {
        alarm(0);
        close(s_Errors);
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    static inline int s_Errors = -1;
};

}  // namespace Testing
